/*
 * Shows the item worn in one equipment slot, or a lock, and forwards taps only while unlocked.
 */
#include "ui/tabs/heroes/UIEquipItemSlot.h"

#include "ui/widgets/UIEquipItem.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIEquipItemSlot::Setup(EquipItemData* item, std::function<void()> onClick) {
    m_EquipItemData = item;
    m_OnClick = std::move(onClick);
    if (m_UIEquipItem == nullptr) return;
    m_UIEquipItem->gameObject().SetActive(item != nullptr);
    if (item != nullptr) m_UIEquipItem->Setup(*item, nullptr);
}

void UIEquipItemSlot::SetUnLocked(bool isUnlocked) {
    IsUnlocked = isUnlocked;
    // Setup shows an item without looking at the lock, so call this after it; unlocking alone does
    // not bring a hidden item back.
    if (!isUnlocked && m_UIEquipItem != nullptr) m_UIEquipItem->gameObject().SetActive(false);
    SetShown(m_PanelLocked, !isUnlocked);
}

void UIEquipItemSlot::OnClick() {
    // A locked slot has no click: the hero is not owned.
    if (IsUnlocked && m_OnClick) m_OnClick();
}

}  // namespace quintet
