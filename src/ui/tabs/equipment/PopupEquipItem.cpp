/*
 * Draws one equipment item with its stats, bonuses and buttons, and fills the grid beside it. The
 * popup keeps the item's inventory id and looks the item up again in the profile at each step, so
 * a removed item reads as null instead of a stale pointer. The setup methods store id, mode and
 * hero, then run UpdateItemInfo, UpdateInventory and UpdateState, which draw from those fields.
 * Equip and unequip change the profile first, then refresh the buttons and raise UpdateHero; the
 * fuse view is a second state of the same popup.
 */
#include "ui/tabs/equipment/PopupEquipItem.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "host/log/Log.h"
#include "host/text/FloatText.h"
#include "host/text/UpperCase.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/equipment/PopupUpgradeItem.h"
#include "ui/tabs/equipment/UIEquipItemEnhance.h"
#include "ui/tabs/equipment/UIEquipItemInventory.h"
#include "ui/widgets/UIEquipItem.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

void ShowButton(host::Button* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

// Skips a button the template left unset, so Awake needs no checks of its own.
void Bind(host::Button* button, std::function<void()> handler) {
    if (button != nullptr) GUIManager::AddClickEvent(*button, std::move(handler), false);
}

}  // namespace

void PopupEquipItem::Awake() {
    Bind(m_ButtonUpgrade, [this] { OnOpenUpgrade(); });
    Bind(m_ButtonEquip, [this] { OnEquip(); });
    Bind(m_ButtonUnEquip, [this] { OnUnEquip(); });
    Bind(m_ButtonEnhance, [this] { OnOpenEnhance(); });
    Bind(m_ButtonBackToNormal, [this] { OnBackToNormal(); });
    // Redraws the item and its stats in either state; the grid and the choice of buttons are not
    // touched by this event.
    EventManager::StartListening(Messages::UpdateEquipment, *this, [this] { UpdateItemInfo(); });
    UICanvas::Awake();
}

EquipItemData* PopupEquipItem::Item() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr ? profile->GetEquipmentItem(m_InventoryID) : nullptr;
}

// The fields are stored before the Update calls because those read them: UpdateItemInfo finds the
// item by m_InventoryID and colours its rarity by m_Rarity. A null item means an empty slot: the
// id becomes 0, the empty panel is shown, and the grid still offers items for the given type and
// class.
void PopupEquipItem::SetupForEquip(EquipItemData* item, EquipmentType type, Class classType, HeroProfileData* hero) {
    m_HeroProfileData = hero;
    m_State = EquipPopupState::NORMAL;
    m_EquipmentState = EquipmentState::EQUIP;
    m_EquipmentType = type;
    m_ClassType = classType;
    m_InventoryID = item != nullptr ? item->iv : 0;
    if (item != nullptr) {
        m_Rarity = item->GetRarity();
        m_Race = item->rc;
        UpdateItemInfo();
    } else {
        ShowInfo(false);
        // UpdateState returns early for an empty slot, so a stamp left from the previous item has
        // to be hidden here.
        SetShown(m_MaxStamp, false);
    }
    UpdateInventory();
    UpdateState();
}

// Without a hero the race bonus gets the inactive colour, and equip and unequip are refused. A
// null item leaves the popup as it was.
void PopupEquipItem::SetupShowItem(EquipItemData* item) {
    if (item == nullptr) return;
    m_State = EquipPopupState::NORMAL;
    m_EquipmentState = EquipmentState::SHOW;
    m_EquipmentType = EquipmentType::NONE;
    m_ClassType = item->GetClass();
    m_Rarity = item->GetRarity();
    m_Race = item->rc;
    m_InventoryID = item->iv;
    m_HeroProfileData = nullptr;
    UpdateItemInfo();
    UpdateInventory();
    UpdateState();
}

void PopupEquipItem::ShowInfo(bool shown) {
    SetShown(m_PanelEquipItemInfo, shown);
    SetShown(m_PanelEquipItemEmpty, !shown);
}

// With two colours set, false gives entry 0 and true gives entry 1; with just one entry, true
// falls back to white.
host::Color PopupEquipItem::BonusColor(bool active) const {
    const std::size_t index = active ? 1 : 0;
    return index < m_BonusStatusColors.size() ? m_BonusStatusColors[index] : host::Color::White();
}

void PopupEquipItem::UpdateItemInfo() {
    EquipItemData* item = Item();
    if (item == nullptr) return;
    ShowInfo(true);
    if (m_UIEquipItem != nullptr) m_UIEquipItem->Setup(*item, nullptr);
    // Stored before UpdateLevelBonus runs at the end, since that compares this copy and does not
    // look the item up.
    m_Level = item->l;
    const GameData* data = GameData::m_Instance;
    const SpriteManager* sprites = SpriteManager::Instance();
    if (data != nullptr) {
        SetLabel(m_TextEquipmentType, host::ToUpperInvariant(data->GetEquipmentName(item->et)));
        SetLabel(m_TextRarity, host::ToUpperInvariant(data->GetRarityName(m_Rarity)));
        SetLabel(m_TextBonusRace, FormatText(data->GetGameTextByID(246), {data->GetRaceName(item->rc)}));
    }
    if (sprites != nullptr) {
        SetSprite(m_ImageClass, sprites->GetMiniClassSprite(item->GetClass()).name());
        SetSprite(m_ImageRace, sprites->GetRaceSprite(item->rc).name());
        SetSprite(m_ImageRaceBonus, sprites->GetRaceSprite(item->rc).name());
        SetTextColor(m_TextRarity, sprites->GetRarityColor(m_Rarity));
    }
    // The race bonus counts as active when the hero's configured race equals the item's; without a
    // hero, game data or a config it stays inactive.
    bool heroOfRace = false;
    if (m_HeroProfileData != nullptr && data != nullptr) {
        const HeroDataConfig* config = data->GetHeroDataConfig(m_HeroProfileData->cid, m_HeroProfileData->clt);
        heroOfRace = config != nullptr && config->race == item->rc;
    }
    SetTextColor(m_TextBonusRace, BonusColor(heroOfRace));
    UpdateStats();
    UpdateLevelBonus();
}

void PopupEquipItem::UpdateStats() {
    const EquipItemData* item = Item();
    const GameData* data = GameData::m_Instance;
    if (item == nullptr || data == nullptr || item->GetEquipItemConfigData() == nullptr) return;
    const auto& lines = item->GetEquipItemConfigData()->statConfigs;
    if (lines.empty()) return;
    SetStatType1(data->GetStatName(lines[0].statType));
    // The cast drops the fraction, so 37.8 is shown as 37; the second value keeps its fraction and
    // gets a percent sign.
    SetValue1(std::to_string(static_cast<int>(item->GetValue1(Race::NONE))));
    // A second line whose type is NONE counts as absent, and its block is hidden.
    const bool second = lines.size() > 1 && lines[1].statType != StatType::NONE;
    if (m_UIStats.size() > 1) SetShown(m_UIStats[1], second);
    if (second) {
        SetStatType2(data->GetStatName(lines[1].statType));
        SetValue2(host::ShortestFloatText(item->GetValue2(Race::NONE)) + "%");
    }
    if (m_State == EquipPopupState::ENHANCE) {
        // Same level, one rank higher: an item at level 8 and rank 2 previews its values for level
        // 8 and rank 3.
        const int nextRank = item->r + 1;
        SetLabel(m_TextStatInc1, host::ShortestFloatText(item->GetValue1(item->l, nextRank, Race::NONE)));
        if (m_TextStatInc2 != nullptr) {
            SetShown(&m_TextStatInc2->gameObject(), second);
            if (second) SetLabel(m_TextStatInc2, host::ShortestFloatText(item->GetValue2(item->l, nextRank, Race::NONE)) + "%");
        }
    }
}

// The thresholds add up: at level 12 the bonuses for 5 and 10 get the active colour, and the one
// for 15 stays inactive.
void PopupEquipItem::UpdateLevelBonus() {
    SetTextColor(m_TextBonusLevel5, BonusColor(m_Level >= 5));
    SetTextColor(m_TextBonusLevel10, BonusColor(m_Level >= 10));
    SetTextColor(m_TextBonusLevel15, BonusColor(m_Level >= 15));
}

// Picks panels and buttons from m_State first, then from m_EquipmentState and the item. It reads
// the item's use and rank afresh, so it has to run after a change in the profile.
void PopupEquipItem::UpdateState() {
    const EquipItemData* item = Item();
    if (m_State == EquipPopupState::ENHANCE) {
        SetShown(m_PanelButton, false);
        if (m_UIEquipItemEnhance != nullptr) m_UIEquipItemEnhance->gameObject().SetActive(true);
        SetShown(m_PanelEquipItemEmpty, false);
        SetShown(m_PanelNextRankStats, true);
        return;
    }
    SetShown(m_PanelButton, true);
    ShowButton(m_ButtonEnhance, true);
    // Shown again here because an empty slot may have hidden it, and no later step turns it back
    // on.
    ShowButton(m_ButtonUpgrade, true);
    SetShown(m_PanelNextRankStats, false);
    if (m_UIEquipItemEnhance != nullptr) m_UIEquipItemEnhance->gameObject().SetActive(false);
    if (m_EquipmentState == EquipmentState::SHOW) {
        ShowButton(m_ButtonEquip, false);
        ShowButton(m_ButtonUnEquip, false);
        SetShown(m_PanelEquipItemEmpty, false);
    } else if (item == nullptr) {
        ShowButton(m_ButtonEquip, false);
        ShowButton(m_ButtonUnEquip, false);
        ShowButton(m_ButtonEnhance, false);
        ShowButton(m_ButtonUpgrade, false);
        SetShown(m_PanelEquipItemEmpty, true);
        return;
    } else {
        ShowButton(m_ButtonUnEquip, item->IsUsing());
        ShowButton(m_ButtonEquip, !item->IsUsing());
        SetShown(m_PanelEquipItemEmpty, false);
    }
    // The fuse button and the max stamp are opposites: at kMaxRank the button goes and the stamp
    // appears, while one rank lower the button stays and the stamp is hidden.
    const bool canFuse = item != nullptr && item->r < EquipItemData::kMaxRank;
    ShowButton(m_ButtonEnhance, canFuse);
    SetShown(m_MaxStamp, !canFuse);
}

// Returns at once in ENHANCE, so the grid is not refilled with the click handler of the normal
// view.
void PopupEquipItem::UpdateInventory() {
    if (m_State != EquipPopupState::NORMAL) return;
    if (m_EquipmentState == EquipmentState::EQUIP) UpdateInventoryForEquip();
    else UpdateInventoryForShow();
}

void PopupEquipItem::UpdateInventoryForEquip() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || m_UIEquipItemInventory == nullptr) return;
    auto onClick = [this](int inventoryID) { OnClickItem(inventoryID); };
    // With no slot type the free items go to the grid as one list, and m_ClassType is not
    // considered.
    if (m_EquipmentType == EquipmentType::NONE) {
        m_UIEquipItemInventory->Setup(profile->GetUnUsingEquipItem(), onClick, true);
        return;
    }
    std::vector<EquipItemData*> items;
    // At most one of these is set, to the list of the slot's type; the others stay null. They
    // point at the local items vector, so they are valid only until this method returns.
    const std::vector<EquipItemData*>* weapons = nullptr;
    const std::vector<EquipItemData*>* helmets = nullptr;
    const std::vector<EquipItemData*>* armors = nullptr;
    const std::vector<EquipItemData*>* boots = nullptr;
    switch (m_EquipmentType) {
        case EquipmentType::WEAPON:
            items = profile->GetUnUsingWeapons(m_ClassType);
            weapons = &items;
            break;
        case EquipmentType::HELMET:
            items = profile->GetUnUsingHelmets(m_ClassType);
            helmets = &items;
            break;
        case EquipmentType::ARMOR:
            items = profile->GetUnUsingArmors(m_ClassType);
            armors = &items;
            break;
        case EquipmentType::BOOTS:
            items = profile->GetUnUsingBoots(m_ClassType);
            boots = &items;
            break;
        default: break;
    }
    // Changes the same vector the pointer above already refers to, so the grid gets the list
    // without the item on display.
    std::erase_if(items, [this](const EquipItemData* item) { return item->iv == m_InventoryID; });
    m_UIEquipItemInventory->Setup(weapons, helmets, armors, boots, onClick);
}

void PopupEquipItem::UpdateInventoryForShow() {
    if (m_UIEquipItemInventory == nullptr) return;
    m_UIEquipItemInventory->Setup(UIEquipItemInventory::FreeItemsBut(m_InventoryID),
                                  [this](int inventoryID) { OnClickItem(inventoryID); }, true);
}

void PopupEquipItem::OnClickItem(int inventoryID) {
    // A tap must not switch the item during a fuse; either setup method would also put m_State
    // back to NORMAL.
    if (m_State == EquipPopupState::ENHANCE) return;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    EquipItemData* item = profile != nullptr ? profile->GetEquipmentItem(inventoryID) : nullptr;
    if (item == nullptr) return;
    // The mode is kept. In EQUIP the hero stays too, while the slot type and class are taken from
    // the tapped item.
    if (m_EquipmentState == EquipmentState::SHOW) SetupShowItem(item);
    else SetupForEquip(item, item->et, item->GetClass(), m_HeroProfileData);
}

void PopupEquipItem::OnEquip() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    EquipItemData* item = Item();
    HeroProfileData* hero = m_HeroProfileData;
    // A late or forced tap must not dress a hero in what does not fit, or in what is worn.
    if (profile == nullptr || item == nullptr || hero == nullptr || !hero->IsUnlocked() || item->IsUsing() ||
        item->et != m_EquipmentType || item->GetClass() != hero->clt || m_EquipmentState != EquipmentState::EQUIP) {
        host::Log::Warning("PopupEquipItem: equip refused for item " + std::to_string(m_InventoryID));
        return;
    }
    profile->EquipItem(item->iv, item->et, *hero);
    // Follows the profile call because it reads IsUsing to choose between the equip and unequip
    // buttons.
    UpdateState();
    EventManager::TriggerEvent(Messages::UpdateHero);
}

void PopupEquipItem::OnUnEquip() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    EquipItemData* item = Item();
    HeroProfileData* hero = m_HeroProfileData;
    // Both sides have to agree: the item's owner is this hero, and the hero's slot for that type
    // holds this item's id. Otherwise the attempt is logged and the profile is not changed.
    if (profile == nullptr || item == nullptr || hero == nullptr || item->GetOwner() != hero ||
        hero->GetEquippedItemID(item->et) != item->iv) {
        host::Log::Warning("PopupEquipItem: unequip refused for item " + std::to_string(m_InventoryID));
        return;
    }
    profile->UnEquipItem(item->et, *hero);
    UpdateState();
    EventManager::TriggerEvent(Messages::UpdateHero);
}

void PopupEquipItem::OnOpenUpgrade() {
    EquipItemData* item = Item();
    GUIManager* manager = GUIManager::Instance();
    if (item == nullptr || manager == nullptr) return;
    auto* popup = dynamic_cast<PopupUpgradeItem*>(manager->GetUICanvasByID(UIID::POPUP_UPGRADE_ITEM));
    if (popup == nullptr) return;
    popup->Setup(*item);
    manager->ShowUIPopup(popup, false);
}

// The state changes first, so that UpdateState activates the fuse panel before its Setup runs and
// UpdateItemInfo adds the next-rank values. UpdateInventory does nothing in this state.
void PopupEquipItem::OnOpenEnhance() {
    const EquipItemData* item = Item();
    if (item == nullptr) return;
    m_State = EquipPopupState::ENHANCE;
    UpdateState();
    if (m_UIEquipItemEnhance != nullptr) m_UIEquipItemEnhance->Setup(item->iv, item->id, item->et);
    UpdateInventory();
    UpdateItemInfo();
}

// The state goes back first because UpdateInventory refills the grid in NORMAL alone. The fuse
// selection is cleared and the stars are set idle before UpdateState hides the fuse panel.
void PopupEquipItem::OnBackToNormal() {
    m_State = EquipPopupState::NORMAL;
    if (m_UIEquipItemEnhance != nullptr) m_UIEquipItemEnhance->ClearSelectedItem();
    if (m_UIEquipItem != nullptr) m_UIEquipItem->IdleAllStars();
    UpdateState();
    UpdateInventory();
    UpdateItemInfo();
}

void PopupEquipItem::SetStatType1(const std::string& text) { SetLabel(m_TextStatType1, text); }
void PopupEquipItem::SetValue1(const std::string& text) { SetLabel(m_TextStatValue1, text); }
void PopupEquipItem::SetStatType2(const std::string& text) { SetLabel(m_TextStatType2, text); }
void PopupEquipItem::SetValue2(const std::string& text) { SetLabel(m_TextStatValue2, text); }

}  // namespace quintet
