/*
 * Lets the player pick free items as fodder and fuse them into one item to raise its rank. The
 * selection is a list of inventory ids; a tap on a grid card reaches OnSelectItem, which changes
 * the list and has UpdateFuseValue recompute the total, the progress bar and the fuse button.
 * OnEnhance checks the selection once more, removes the fodder, ranks the item up and runs Setup,
 * which starts over with an empty selection and a fresh grid. Setup must come first, since the
 * cost and the item excluded from the grid depend on it.
 */
#include "ui/tabs/equipment/UIEquipItemEnhance.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/Utilss.h"
#include "data/GameData.h"
#include "host/log/Log.h"
#include "host/ui/Button.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/heroes/EquipmentUpgrade.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/equipment/EquipmentMissions.h"
#include "ui/tabs/equipment/UIEquipItemInventory.h"
#include "ui/widgets/UIEquipItem.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIEquipItemEnhance::Awake() {
    if (m_ButtonAutoSelect != nullptr) GUIManager::AddClickEvent(*m_ButtonAutoSelect, [this] { OnAutoSelect(); }, false);
    if (m_ButtonFuse != nullptr) GUIManager::AddClickEvent(*m_ButtonFuse, [this] { OnEnhance(); }, false);
    // The refresh goes through Setup, so it also drops whatever fodder was selected.
    EventManager::StartListening(Messages::UpdateItemImage, *this, [this] {
        Setup(m_InventoryID, m_ItemID, m_EquipmentType);
        EventManager::TriggerEvent(Messages::UpdateItemUI);
    });
}

EquipItemData* UIEquipItemEnhance::CurrentItem() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr ? profile->GetEquipmentItem(m_InventoryID) : nullptr;
}

void UIEquipItemEnhance::Setup(int inventoryID, int id, EquipmentType type) {
    m_InventoryID = inventoryID;
    m_ItemID = id;
    m_EquipmentType = type;
    EquipItemData* item = CurrentItem();
    const GameData* data = GameData::m_Instance;
    const EquipItemConfigData* config = data != nullptr ? data->GetEquipItemConfigData(id, type) : nullptr;
    // The cost below depends on the rarity, so the rarity is settled first; with no config found
    // the previous one stays.
    if (config != nullptr) m_Rarity = config->rarity;
    m_Rank = item != nullptr ? item->r : 1;
    // The cost is the one for the rank to be reached: an item at rank 2 is measured against rank
    // 3.
    m_UpgradeCost = data != nullptr ? data->GetFuseCost(m_Rarity, m_Rank + 1) : 0;
    if (m_UIEquipItem != nullptr && item != nullptr) m_UIEquipItem->Setup(*item, nullptr);
    SetShown(m_PanelNextRankInfo, true);
    // Runs after rank and cost are set, because it ends in UpdateFuseValue, which compares against
    // both.
    ClearSelectedItem();
    UpdateInventoryForEnhance();
}

void UIEquipItemEnhance::ClearSelectedItem() {
    m_SelectedItems.clear();
    if (m_UIEquipItemInventory != nullptr) m_UIEquipItemInventory->ClearSelectItem();
    UpdateFuseValue();
}

void UIEquipItemEnhance::UpdateInventoryForEnhance() {
    if (m_UIEquipItemInventory == nullptr) return;
    // The item being enhanced is left out of the grid so that it cannot be chosen as its own
    // fodder.
    m_UIEquipItemInventory->Setup(UIEquipItemInventory::FreeItemsBut(m_InventoryID),
                                  [this](int inventoryID) { OnClickItem(inventoryID); }, true);
}

// The total starts from the item's own p and grows by the fuse value of each valid item: p of 20
// with fodder worth 50 and 30 gives 100. An id that is gone, in use or the enhanced item itself
// makes the result false but is only skipped in the sum, so the total still covers the rest.
bool UIEquipItemEnhance::SelectionHolds(int& total) const {
    const EquipItemData* item = CurrentItem();
    const PlayerProfile* profile = ProfileManager::MyProfile();
    total = item != nullptr ? item->p : 0;
    if (profile == nullptr) return false;
    const GameData* data = GameData::m_Instance;
    bool holds = item != nullptr;
    for (int inventoryID : m_SelectedItems) {
        const EquipItemData* fodder = profile->GetEquipmentItem(inventoryID);
        if (fodder == nullptr || fodder->IsUsing() || inventoryID == m_InventoryID) {
            holds = false;
            continue;
        }
        if (data != nullptr) total += data->GetFuseValue(fodder->GetRarity(), fodder->r, fodder->l);
    }
    return holds;
}

void UIEquipItemEnhance::UpdateFuseValue() {
    // The result is ignored here because only the total is displayed; OnEnhance is where it
    // decides.
    SelectionHolds(m_TotalFuseValue);
    if (m_UIProgressFuseValue != nullptr) {
        // A cost of zero counts as a full bar, which also avoids dividing by zero. Otherwise 75 of
        // 100 gives 0.75.
        m_UIProgressFuseValue->SetProgress(m_UpgradeCost > 0 ? static_cast<float>(m_TotalFuseValue) / static_cast<float>(m_UpgradeCost) : 1.0f);
        m_UIProgressFuseValue->SetTextProgress(std::to_string(m_TotalFuseValue) + "/" + std::to_string(m_UpgradeCost));
    }
    const bool enough = m_TotalFuseValue >= m_UpgradeCost;
    if (m_UIEquipItem != nullptr) {
        // Blinks the star of the rank to be gained once the total covers the cost.
        if (enough) m_UIEquipItem->BlinkStar(m_Rank + 1);
        else m_UIEquipItem->IdleAllStars();
    }
    if (m_ButtonFuse != nullptr) m_ButtonFuse->interactable = enough;
    ActiveIncreaseValues(enough);
}

bool UIEquipItemEnhance::IsSelected(int inventoryID) const {
    return std::find(m_SelectedItems.begin(), m_SelectedItems.end(), inventoryID) != m_SelectedItems.end();
}

void UIEquipItemEnhance::AddSelectedItem(const EquipItemData& item) { m_SelectedItems.push_back(item.iv); }

void UIEquipItemEnhance::RemoveSelectedItem(const EquipItemData& item) { std::erase(m_SelectedItems, item.iv); }

void UIEquipItemEnhance::ActiveIncreaseValues(bool isActive) { SetShown(m_PanelIncreaseValues, isActive); }

void UIEquipItemEnhance::OnSelectItem(int inventoryID) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const EquipItemData* item = profile != nullptr ? profile->GetEquipmentItem(inventoryID) : nullptr;
    UIEquipItem* card = m_UIEquipItemInventory != nullptr ? m_UIEquipItemInventory->GetUIItem(inventoryID) : nullptr;
    // Deselecting is handled before the slot limit and the item check, so it still works with all
    // slots taken or after the item has gone.
    if (IsSelected(inventoryID)) {
        if (card != nullptr) card->SetSelect(false);
        std::erase(m_SelectedItems, inventoryID);
        UpdateFuseValue();
        return;
    }
    if (item == nullptr || GetTotalAddItem() >= m_MaxSlotToAddItem) return;
    if (card != nullptr) card->SetSelect(true);
    AddSelectedItem(*item);
    UpdateFuseValue();
}

// Walks the grid's active list from its end, taking items until their fuse values cover the cost,
// then shows the picks first and clicks their cards.
void UIEquipItemEnhance::OnAutoSelect() {
    ClearSelectedItem();
    if (m_UIEquipItemInventory == nullptr) return;
    const std::vector<EquipItemData*> items = m_UIEquipItemInventory->GetActiveEquipItemDatas();
    if (items.empty()) {
        UpdateFuseValue();
        return;
    }
    std::vector<EquipItemData*> picked;
    std::vector<EquipItemData*> rest;
    const GameData* data = GameData::m_Instance;
    int sum = 0;
    std::size_t firstPicked = items.size();
    if (m_UpgradeCost > 0) {
        // With a cost of 100 and ten items whose last three are worth 40 each, the sum goes 40,
        // 80, 120 and stops: firstPicked is 7, three items are picked and indices 0 to 6 form the
        // rest.
        while (firstPicked > 0 && sum < m_UpgradeCost) {
            --firstPicked;
            const EquipItemData* item = items[firstPicked];
            if (data != nullptr) sum += data->GetFuseValue(item->GetRarity(), item->r, item->l);
            picked.push_back(items[firstPicked]);
        }
    }
    rest.assign(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(firstPicked));
    std::sort(picked.begin(), picked.end(), Utilss::sortEquipItem<EquipItemData*>);
    std::sort(rest.begin(), rest.end(), Utilss::sortEquipItem<EquipItemData*>);
    // Counted before the rest is appended, since it marks how many leading cards are picks.
    const int count = static_cast<int>(picked.size());
    picked.insert(picked.end(), rest.begin(), rest.end());
    // Asks for the picks' cards in the first batch, because the loop below needs them now and the
    // remaining cards are built over time. Setup is told not to sort, which would mix the picks
    // with the rest.
    m_UIEquipItemInventory->SetFirstGenerate(count);
    m_UIEquipItemInventory->Setup(picked, [this](int inventoryID) { OnClickItem(inventoryID); }, false);
    // The list is not filled directly: the clicks are meant to end in OnSelectItem, so the slot
    // limit and the card marks apply as for a tap.
    for (int i = 0; i < count; ++i)
        if (UIEquipItem* card = m_UIEquipItemInventory->Card(i)) card->OnClick();
    UpdateFuseValue();
}

void UIEquipItemEnhance::OnEnhance() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    int total = 0;
    // A late or forced tap finds the choice again: nothing fuses unless every chosen item is
    // still owned and free and together they reach the cost.
    if (profile == nullptr || m_SelectedItems.empty() || !SelectionHolds(total) || total < m_UpgradeCost) {
        host::Log::Warning("UIEquipItemEnhance: fuse refused for item " + std::to_string(m_InventoryID));
        return;
    }
    // The fodder goes before the rank-up, whose save must not hold it.
    for (int inventoryID : m_SelectedItems)
        if (const EquipItemData* fodder = profile->GetEquipmentItem(inventoryID)) profile->RemoveEquipmentItem(*fodder);
    // These ids no longer name owned items, so they are dropped before anything below can look
    // them up.
    m_SelectedItems.clear();
    // The total passed on includes the item's own p, from which SelectionHolds started.
    profile->RankUpItem(m_InventoryID, m_EquipmentType, total);
    EquipmentMissions::Notify(EquipmentMissions::Enhance(m_EquipmentType));
    // Reads the new rank and its cost, and rebuilds the grid without the fodder just removed.
    Setup(m_InventoryID, m_ItemID, m_EquipmentType);
    EquipmentMissions::Notify(MissionTargetID::ENHANCE_ITEM);
    EventManager::TriggerEvent(Messages::UpdateEquipment);
}

}  // namespace quintet
