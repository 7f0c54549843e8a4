/*
 * Runs upgrade tries on one equipment item, one level at a time. Setup copies the item's values
 * into fields and derives the prices, chances and stats of the next level from them; the buttons
 * work on those fields, and OnUpgrade ends in Setup again so that they follow the new level. No
 * pointer to the item is kept: it is looked up in the profile by m_InventoryID whenever it is
 * needed. Setup therefore has to run before either button is used.
 */
#include "ui/tabs/equipment/PopupUpgradeItem.h"

#include <string>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/anim/Animator.h"
#include "host/log/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/heroes/EquipmentUpgrade.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/equipment/EquipmentMissions.h"
#include "ui/widgets/UIEquipItem.h"
#include "ui/widgets/UIStats2.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr host::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr host::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr host::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
// The effects' animator triggers; the bus's message of the same text is another thing.
constexpr const char* kLevelUp = "LevelUp";  // message-name: allowed

// The effects are optional: with no animator set, a try goes on without them.
void PlayFx(host::Animator* animator, const char* name) {
    if (animator != nullptr) animator->SetTrigger(name);
}

}  // namespace

void PopupUpgradeItem::Awake() {
    // The handlers are bound here and not in Setup, which runs again after each try and would bind
    // them once more each time.
    if (m_ButtonUseLuckyStone != nullptr) GUIManager::AddClickEvent(*m_ButtonUseLuckyStone, [this] { OnUseLuckyStone(); }, false);
    if (m_ButtonUpgrade != nullptr) GUIManager::AddClickEvent(*m_ButtonUpgrade, [this] { OnUpgrade(); }, false);
    UICanvas::Awake();
}

// Can return null, so callers check the result before they use it.
EquipItemData* PopupUpgradeItem::Item() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr ? profile->GetEquipmentItem(m_InventoryID) : nullptr;
}

void PopupUpgradeItem::Setup(EquipItemData& item) {
    m_InventoryID = item.iv;
    m_DeviceID = item.id;
    m_Level = item.l;
    m_Rank = item.r;
    m_Race = item.rc;
    m_Rarity = item.GetRarity();
    m_EquipmentType = item.et;
    m_Class = item.GetClass();
    if (m_UICurrentEquipItemLevel != nullptr) m_UICurrentEquipItemLevel->Setup(item, nullptr);
    // No owned item exists at the next level, so this card is filled from single values: an item
    // at level 4 is previewed at level 5.
    if (m_UINextEquipItemLevel != nullptr)
        m_UINextEquipItemLevel->Setup(m_InventoryID, m_DeviceID, m_EquipmentType, m_Level + 1, m_Rank, m_Race, m_Rarity,
                                      m_Class, nullptr);
    // Cleared before UpdateLuckyStonePrice reads it, so the stone has to be chosen anew for each
    // try.
    IsUsingLuckyStone = false;
    // Both prices are looked up by the level to be reached, so an item at level 4 pays the entry
    // for level 5. Without game data the earlier prices stay.
    if (const GameData* data = GameData::m_Instance) {
        m_UpgradeEssencePrice = data->GetUpgradeEquipItemEssence(m_Level + 1);
        m_UpgradeGoldPrice = data->GetUpgradeItemGoldCost(m_Level + 1, m_Rarity);
    }
    SetLabel(m_TextEssencePrice, m_UpgradeEssencePrice.ToString());
    // Shown for information: an upgrade neither asks nor takes gold.
    SetLabel(m_TextGoldPrice, m_UpgradeGoldPrice.ToString3());
    // Hides the result of the last try; OnUpgrade shows it again only after its own call to Setup.
    if (m_UpgradeResult != nullptr) m_UpgradeResult->gameObject().SetActive(false);
    UpdateLuckyStonePrice();
    OnUpdateUpgradeButton();
    UpdateStats();
}

void PopupUpgradeItem::UpdateLuckyStonePrice() {
    const int target = m_Level + 1;
    // The stone adds 15 points to the base chance: a base of 60 is shown as 75% with the stone and
    // 60% without it.
    const int success = GameData::GetUpgradeEquipItemChance(target) + (IsUsingLuckyStone ? 15 : 0);
    SetLabel(m_TextSuccessChance, std::to_string(success) + "%");
    // The stone raises only the success weight: the downgrade shown stays the true one.
    const int down = GameData::GetDowngradeEquipItemChance(target);
    // With no risk of losing a level the whole downgrade row is hidden instead of showing 0%.
    SetShown(m_DownRate, down != 0);
    if (down != 0) SetLabel(m_TextDownChance, std::to_string(down) + "%");
    m_LuckyLuckyStonePrice = GameData::GetUpgradeLuckyStonePrice(target);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const int stones = profile != nullptr ? profile->GetLuckyStone() : 0;
    SetLabel(m_TextLuckyStonePrice, std::to_string(stones) + "/" + std::to_string(m_LuckyLuckyStonePrice));
    OnUpdateLuckyStoneButton();
}

void PopupUpgradeItem::OnUpdateLuckyStoneButton() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const bool enough = profile != nullptr && profile->IsEnoughLuckyStone(m_LuckyLuckyStonePrice);
    // A choice the player can no longer pay for is dropped here, before the tick is drawn from the
    // flag.
    if (!enough) IsUsingLuckyStone = false;
    if (m_ButtonUseLuckyStone != nullptr) m_ButtonUseLuckyStone->interactable = enough;
    SetTextColor(m_TextLuckyStonePrice, enough ? kGreen : kRed);
    SetShown(m_TickLuckyStone, IsUsingLuckyStone);
}

void PopupUpgradeItem::OnUseLuckyStone() {
    IsUsingLuckyStone = !IsUsingLuckyStone;
    // Refreshes the chances too, so the success shown is the one the try will roll.
    UpdateLuckyStonePrice();
}

// Only essence decides whether the button can be pressed; OnUpgrade checks the balance again,
// stones included.
void PopupUpgradeItem::OnUpdateUpgradeButton() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const bool enough = profile != nullptr && profile->IsEnoughEssence(m_UpgradeEssencePrice);
    if (m_ButtonUpgrade != nullptr) m_ButtonUpgrade->interactable = enough;
    SetTextColor(m_TextEssencePrice, enough ? host::Color::White() : kRed);
}

void PopupUpgradeItem::ShowStats(const std::vector<UIStats2*>& rows, const EquipItemData& item, int level) const {
    const GameData* data = GameData::m_Instance;
    const EquipItemConfigData* config = item.GetEquipItemConfigData();
    // Without game data, a config or stat lines the rows keep what they last showed.
    if (data == nullptr || config == nullptr || config->statConfigs.empty()) return;
    const auto& lines = config->statConfigs;
    if (!rows.empty() && rows[0] != nullptr)
        rows[0]->Setup(data->GetStatName(lines[0].statType), std::to_string(static_cast<int>(item.GetValue1(level, item.r, Race::NONE))));
    if (rows.size() < 2 || rows[1] == nullptr) return;
    // An item may have a single stat: the second row is hidden when its line is absent or has the
    // type NONE. It is switched back on here when the popup moves to an item that has one.
    const bool second = lines.size() > 1 && lines[1].statType != StatType::NONE;
    rows[1]->gameObject().SetActive(second);
    if (second) rows[1]->Setup(data->GetStatName(lines[1].statType), item.GetValue2(level, item.r, Race::NONE));
}

// Both columns come from the owned item's present level, not from m_Level: at level 4 the left
// rows show level 4 and the right rows level 5.
void PopupUpgradeItem::UpdateStats() {
    const EquipItemData* item = Item();
    if (item == nullptr) return;
    ShowStats(m_CurrentStats, *item, item->l);
    ShowStats(m_NextStats, *item, item->l + 1);
}

void PopupUpgradeItem::OnUpgrade() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    EquipItemData* item = Item();
    const bool useStone = IsUsingLuckyStone;
    // The try, its level change and its payment happen together or not at all: a late or
    // forced tap finds the balance again.
    if (profile == nullptr || item == nullptr || !profile->IsEnoughEssence(m_UpgradeEssencePrice) ||
        (useStone && !profile->IsEnoughLuckyStone(m_LuckyLuckyStonePrice))) {
        host::Log::Warning("PopupUpgradeItem: try refused for item " + std::to_string(m_InventoryID));
        // Brings prices, buttons and labels back in line with the item and the balance as they are
        // now.
        if (item != nullptr) Setup(*item);
        return;
    }
    // Copied before the try, so that the payment further down takes the amounts checked above even
    // if the fields are set again in between.
    const BigNumber essence = m_UpgradeEssencePrice;
    const int stones = m_LuckyLuckyStonePrice;
    // The sign of the result picks the text and effect below: negative for a level lost, zero for
    // no change, positive for a level gained.
    m_LastResult = TryUpgradeItem(*item, useStone);
    const GameData* data = GameData::m_Instance;
    const auto text = [data](int id) { return data != nullptr ? data->GetGameTextByID(id) : std::string(); };
    if (m_TextUpgradeResult != nullptr) m_TextUpgradeResult->gameObject().SetActive(true);
    if (m_LastResult < 0) {
        SetLabel(m_TextUpgradeResult, text(261));
        SetTextColor(m_TextUpgradeResult, kRed);
        PlayFx(m_LevelUpBorderFx, "LevelDown");
    } else if (m_LastResult == 0) {
        SetLabel(m_TextUpgradeResult, text(260));
        SetTextColor(m_TextUpgradeResult, kRed);
    } else {
        SetLabel(m_TextUpgradeResult, text(259));
        SetTextColor(m_TextUpgradeResult, kYellow);
        PlayFx(m_LevelUpFx, kLevelUp);
        PlayFx(m_LevelUpBorderFx, kLevelUp);
    }
    // A try that leaves the level as it was changes no equipment, so listeners are not told.
    if (m_LastResult != 0) EventManager::TriggerEvent(Messages::UpdateEquipment);
    profile->IncreaseUpgradeItemTime();
    EquipmentMissions::Notify(EquipmentMissions::Upgrade(m_EquipmentType));
    EquipmentMissions::Notify(MissionTargetID::UPGRADE_ITEM);
    // Essence is paid whatever the outcome, stones only when they were chosen for this try.
    if (useStone) profile->ConsumeLuckyStone(stones, true);
    profile->ConsumeEssence(essence, true);
    // Has to come before the result is shown, because Setup switches m_UpgradeResult off.
    Setup(*item);
    if (m_UpgradeResult != nullptr) {
        m_UpgradeResult->gameObject().SetActive(true);
        m_UpgradeResult->SetTrigger("Show");
    }
}

}  // namespace quintet
