/*
 * Draws a hero's stones into the slots and answers taps on them. The hero is looked up again for
 * each action, and the slots are hidden when it cannot be found. Taps come back through callbacks
 * set on the open slots and lead to the stone's details, the panel of stacks or the removal of a
 * stone.
 */
#include "ui/tabs/stones/UIPanelHeroStone.h"

#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/stones/StoneSocketing.h"
#include "ui/tabs/stones/PopupItemInfo.h"
#include "ui/tabs/stones/UIHeroStoneSlot.h"
#include "ui/tabs/stones/UIPanelStoneToEquip.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIPanelHeroStone::Setup(const HeroProfileData* hero) {
    m_HeroData.Set(hero);
    UpdateStones();
}

void UIPanelHeroStone::UpdateStones() {
    const HeroProfileData* hero = Hero();
    for (UIHeroStoneSlot* slot : m_UIHeroStoneSlot) SetShown(slot, hero != nullptr);
    if (hero == nullptr) return;
    const std::vector<int> stones = hero->GetStones();
    for (std::size_t i = 0; i < m_UIHeroStoneSlot.size(); ++i) {
        UIHeroStoneSlot* slot = m_UIHeroStoneSlot[i];
        if (slot == nullptr) continue;
        // Slots past the hero's list are locked: with 2 entries, the slots at positions 2 and up.
        // They need no callbacks, and ones left from an earlier hero cannot fire, since a click
        // needs an open slot and a removal needs a stone.
        if (i >= stones.size()) {
            slot->Setup(0, false);
            continue;
        }
        slot->Setup(stones[i], true);
        slot->m_OnClickCallback = [this](int stoneID) { OnClickSlot(stoneID); };
        slot->m_OnRemoveCallback = [this](int slotID, int stoneID) { OnRemoveStone(slotID, stoneID); };
    }
}

void UIPanelHeroStone::OnClickSlot(int stoneID) {
    const bool stacksShown = m_UIPanelStoneToEquip != nullptr && m_UIPanelStoneToEquip->gameObject().activeInHierarchy();
    // With the stacks hidden, a held stone opens them just as an empty slot does; its details come
    // up only once they are showing.
    if (stoneID > 0 && stacksShown) {
        PopupItemInfo::Show(stoneID);
        return;
    }
    const HeroProfileData* hero = Hero();
    if (m_UIPanelStoneToEquip == nullptr || hero == nullptr) return;
    m_UIPanelStoneToEquip->gameObject().SetActive(true);
    m_UIPanelStoneToEquip->Setup(*hero);
}

void UIPanelHeroStone::OnRemoveStone(int slotID, int stoneID) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    HeroProfileData* hero = Hero();
    if (profile == nullptr || hero == nullptr) return;
    // A slot changed since it was drawn keeps what it now holds.
    const std::vector<int>& held = hero->sd;
    // The range is checked before the list is read, as the slot number comes from the widget and
    // the list may be shorter.
    if (slotID < 0 || slotID >= static_cast<int>(held.size()) || held[static_cast<std::size_t>(slotID)] != stoneID) return;
    UnsocketStone(profile->stones, *hero, slotID);
}

}  // namespace quintet
