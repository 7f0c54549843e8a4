/*
 * Turns a target into calls on the registered screens, closing the current popup before the switch
 * so that the new place does not open beneath it. NOTHING therefore still closes the popup, and
 * the wheel and box targets share ShowSpinBox, told apart by 0 and 1.
 */
#include "profile/missions/MissionGo.h"

#include "profile/faces/MissionScreens.h"

namespace quintet {

void MissionGo(MissionGoTarget target) {
    OnMissionScreens([target](MissionScreens& screens) {
        screens.CloseCurrentPopup();
        switch (target) {
            case MissionGoTarget::NOTHING: break;
            case MissionGoTarget::HERO_TAB: screens.OpenHeroTab(UIState::FULL); break;
            case MissionGoTarget::MINE_TAB: screens.OpenMineTab(UIState::FULL); break;
            case MissionGoTarget::INVENTORY: screens.OpenInventory(); break;
            case MissionGoTarget::WHEEL_PAGE: screens.ShowSpinBox(0); break;
            case MissionGoTarget::BOX_PAGE: screens.ShowSpinBox(1); break;
            case MissionGoTarget::BOSS_CHALLENGE: screens.OpenBossChallenge(); break;
        }
    });
}

}  // namespace quintet
