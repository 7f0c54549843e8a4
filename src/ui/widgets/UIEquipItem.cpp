/*
 * Fills an equipment card from an item or from plain values and reports taps on it. The first
 * Setup forwards to the second, which copies the values into fields, and UpdateImage then draws
 * from those fields. Setup also clears the selection and the lock, so SetSelect and SetLock have
 * to be called after it.
 */
#include "ui/widgets/UIEquipItem.h"

#include <string>

#include "core/SpriteManager.h"
#include "data/EquipItemConfigData.h"
#include "data/GameData.h"
#include "host/ui/Graphic.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

// The item only supplies values here. m_EquipItemData is looked up again in the profile by
// inventory id, so it can be null even though an item was passed.
void UIEquipItem::Setup(EquipItemData& item, ClickAction onClick) {
    Setup(item.iv, item.id, item.et, item.l, item.r, item.rc, item.GetRarity(), item.GetClass(), std::move(onClick));
}

void UIEquipItem::Setup(int inventoryID, int deviceID, EquipmentType type, int level, int rank, Race race,
                        Rarity rarity, Class classType, ClickAction onClick) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // OnClick passes this pointer on as it is, so the callback has to expect null for a card of no
    // owned item.
    m_EquipItemData = inventoryID > 0 && profile != nullptr ? profile->GetEquipmentItem(inventoryID) : nullptr;
    const GameData* data = GameData::m_Instance;
    m_ConfigData = data != nullptr ? data->GetEquipItemConfigData(deviceID, type) : nullptr;
    m_InventoryID = inventoryID;
    m_DeviceID = deviceID;
    m_EquipmentType = type;
    m_Level = level;
    m_Rank = rank;
    m_Race = race;
    m_Rarity = rarity;
    m_ClassType = classType;
    m_OnClick = std::move(onClick);
    SetLabel(m_TextInventoryID, std::to_string(inventoryID));
    SetSelect(false);
    // Reads the fields set above, so it has to come after them.
    UpdateImage();
    SetLock(false);
}

void UIEquipItem::UpdateImage() {
    if (const SpriteManager* sprites = SpriteManager::Instance()) {
        SetSprite(m_ImageBorder, sprites->GetBorderSprite(m_Rarity).name());
        SetSprite(m_ImageCenter, sprites->GetHeroCenterSprite(m_Rarity).name());
        SetSprite(m_ImageItem, sprites->GetEquipmentItemSprite(m_ClassType, m_EquipmentType).name());
        SetSprite(m_ImageClass, sprites->GetMiniClassSprite(m_ClassType).name());
        if (m_ImageClass != nullptr) m_ImageClass->color = sprites->GetRaceColor(m_Race);
    }
    if (m_UIStars != nullptr) m_UIStars->SetStar(m_Rank);
    // Ranks 1 and 2 show no effect, 3 the flash, 4 and 5 both; a rank outside 1 to 5 leaves the
    // effects as they were.
    if (m_Rank == 1 || m_Rank == 2) {
        SetShown(m_FlashEffect, false);
        SetShown(m_StarEffect, false);
    } else if (m_Rank == 3) {
        SetShown(m_FlashEffect, true);
        SetShown(m_StarEffect, false);
    } else if (m_Rank == 4 || m_Rank == 5) {
        SetShown(m_FlashEffect, true);
        SetShown(m_StarEffect, true);
    }
    // Level 7 reads +7, while 0 or below blanks the text.
    SetLabel(m_TextLevel, m_Level <= 0 ? std::string() : "+" + std::to_string(m_Level));
}

void UIEquipItem::SetSelect(bool isSelected) { SetShown(m_SelectedTicker, isSelected); }

// Records and shows the lock only: OnClick does not read IsLocked.
void UIEquipItem::SetLock(bool isLocked) {
    IsLocked = isLocked;
    SetShown(m_PanelLock, isLocked);
}

void UIEquipItem::ShowContent(bool isShown) { SetShown(m_Content, isShown); }

void UIEquipItem::OnClick() {
    // A copy: the callback may set the card up again, replacing the one running.
    if (!m_OnClick) return;
    const ClickAction action = m_OnClick;
    action(m_EquipItemData);
}

void UIEquipItem::ActiveStar(int index) {
    if (m_UIStars != nullptr) m_UIStars->Active(index);
}

void UIEquipItem::DeactiveStar(int index) {
    if (m_UIStars != nullptr) m_UIStars->Deactive(index);
}

void UIEquipItem::BlinkStar(int index) {
    if (m_UIStars != nullptr) m_UIStars->Blink(index);
}

void UIEquipItem::IdleAllStars() {
    if (m_UIStars != nullptr) m_UIStars->IdleAllStars();
}

}  // namespace quintet
