/*
 * Fills the four equipment slots of one hero from the player's profile and opens the equipment
 * popup for a tapped slot. Setup stores the hero's id and class, and UpdateEquipment looks the
 * hero up again from them, so it can be called alone to refresh the slots. The record it finds
 * stays in m_HeroProfileData, which the tap handlers pass on to the popup.
 */
#include "ui/tabs/heroes/UIPanelEquipItem.h"

#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/equipment/PopupEquipItem.h"
#include "ui/tabs/heroes/UIEquipItemSlot.h"

namespace quintet {

void UIPanelEquipItem::Setup(int heroID, Class classType) {
    m_HeroID = heroID;
    m_ClassType = classType;
    UpdateEquipment();
}

void UIPanelEquipItem::UpdateEquipment() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    IsUnlocked = profile != nullptr && profile->IsUnlockedHero(m_HeroID, m_ClassType);
    // Null for a locked hero, which makes OpenEquipPopup return at once and leaves the items below
    // null.
    m_HeroProfileData = IsUnlocked ? profile->GetHeroProfile(m_HeroID, m_ClassType) : nullptr;
    struct Slot {
        UIEquipItemSlot* slot;
        EquipItemData* item;
        void (UIPanelEquipItem::*change)();
    };
    const HeroProfileData* hero = m_HeroProfileData;
    const Slot slots[] = {
        {m_Weapon, hero != nullptr ? hero->GetEquippedWeapon() : nullptr, &UIPanelEquipItem::OnChangeWeapon},
        {m_Helmet, hero != nullptr ? hero->GetEquippedHelmet() : nullptr, &UIPanelEquipItem::OnChangeHelmet},
        {m_Armor, hero != nullptr ? hero->GetEquippedArmor() : nullptr, &UIPanelEquipItem::OnChangeArmor},
        {m_Boots, hero != nullptr ? hero->GetEquippedBoots() : nullptr, &UIPanelEquipItem::OnChangeBoots},
    };
    for (const Slot& entry : slots) {
        if (entry.slot == nullptr) continue;
        entry.slot->SetUnLocked(IsUnlocked);
        // The member pointer is captured by value because the slots array ends with this call,
        // while a tap comes later. A locked slot gets neither item nor callback here.
        if (IsUnlocked) entry.slot->Setup(entry.item, [this, change = entry.change] { (this->*change)(); });
    }
}

void UIPanelEquipItem::OnChangeWeapon() { OpenEquipPopup(m_Weapon, EquipmentType::WEAPON); }
void UIPanelEquipItem::OnChangeHelmet() { OpenEquipPopup(m_Helmet, EquipmentType::HELMET); }
void UIPanelEquipItem::OnChangeArmor() { OpenEquipPopup(m_Armor, EquipmentType::ARMOR); }
void UIPanelEquipItem::OnChangeBoots() { OpenEquipPopup(m_Boots, EquipmentType::BOOTS); }

void UIPanelEquipItem::OpenEquipPopup(UIEquipItemSlot* slot, EquipmentType type) {
    if (slot == nullptr || m_HeroProfileData == nullptr) return;
    GUIManager* manager = GUIManager::Instance();
    // The cast gives null for a missing canvas as well as for one of another type, so one test
    // covers both.
    auto* popup = manager != nullptr ? dynamic_cast<PopupEquipItem*>(manager->GetUICanvasByID(UIID::POPUP_EQUIP_ITEM)) : nullptr;
    if (popup == nullptr) return;
    popup->SetupForEquip(slot->m_EquipItemData, type, m_ClassType, m_HeroProfileData);
    manager->ShowUIPopup(popup, false);
}

}  // namespace quintet
