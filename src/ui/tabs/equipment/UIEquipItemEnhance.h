#pragma once

#include <vector>

#include "core/Enums.h"
#include "host/object/Component.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

namespace quintet {

class EquipItemData;
struct EquipItemConfigData;
class UIEquipItem;
class UIEquipItemInventory;
class UIProgressBar;

// The fuse panel of the equipment popup: free items chosen as fodder add their fuse values (and
// the item's own surplus) toward the cost of the next rank.
class UIEquipItemEnhance : public host::Component {
public:
    static constexpr int kMaxSlotToAddItem = 100;

    void Awake() override;

    void Setup(int inventoryID, int id, EquipmentType type);
    void ClearSelectedItem();
    void UpdateInventoryForEnhance();
    void UpdateFuseValue();
    int GetTotalAddItem() const { return static_cast<int>(m_SelectedItems.size()); }
    void AddSelectedItem(const EquipItemData& item);
    void RemoveSelectedItem(const EquipItemData& item);
    void ActiveIncreaseValues(bool isActive);
    void UpdateStats() {}

    void OnClickItem(int inventoryID) { OnSelectItem(inventoryID); }
    void OnSelectItem(int inventoryID);
    void OnAutoSelect();
    void OnEnhance();

    // The chosen fodder by inventory id, in choice order: a chosen item may be removed meanwhile.
    const std::vector<int>& SelectedItems() const { return m_SelectedItems; }
    int TotalFuseValue() const { return m_TotalFuseValue; }
    int UpgradeCost() const { return m_UpgradeCost; }

    int m_InventoryID = 0;
    int m_ItemID = 0;
    int m_Rank = 1;
    Rarity m_Rarity = Rarity::COMMON;
    EquipmentType m_EquipmentType = EquipmentType::NONE;
    int m_MaxSlotToAddItem = kMaxSlotToAddItem;

    // Editor-set.
    UIProgressBar* m_UIProgressFuseValue = nullptr;
    host::Button* m_ButtonFuse = nullptr;
    host::Button* m_ButtonAutoSelect = nullptr;
    UIEquipItem* m_UIEquipItem = nullptr;
    UIEquipItemInventory* m_UIEquipItemInventory = nullptr;
    host::GameObject* m_PanelIncreaseValues = nullptr;
    host::GameObject* m_PanelNextRankInfo = nullptr;
    std::vector<host::Text*> m_TextIncreaseValues;

private:
    EquipItemData* CurrentItem() const;
    bool IsSelected(int inventoryID) const;
    // Every chosen item still owned and free, with the total they make.
    bool SelectionHolds(int& total) const;

    std::vector<int> m_SelectedItems;
    int m_TotalFuseValue = 0;
    int m_UpgradeCost = 0;
};

}  // namespace quintet
