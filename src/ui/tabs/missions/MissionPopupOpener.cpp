/*
 * Registers itself as the current MissionPopupScreens; when asked, it fetches the mission popup
 * and shows it, or does nothing if the manager or popup is missing.
 */
#include "ui/tabs/missions/MissionPopupOpener.h"

#include "ui/framework/GUIManager.h"
#include "ui/tabs/missions/PopupMission.h"

namespace quintet {

void MissionPopupOpener::Awake() { m_Seam = host::Seam<MissionPopupScreens>::Register(*this); }

void MissionPopupOpener::OpenMission() {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    auto* popup = dynamic_cast<PopupMission*>(manager->GetUICanvasByID(UIID::POPUP_MISSION));
    if (popup == nullptr) return;
    // Before the showing, so the popup appears on the daily quests whatever tab was open last.
    popup->Setup();
    manager->ShowUIPopup(popup, true);
}

}  // namespace quintet
