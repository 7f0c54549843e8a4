#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "ui/framework/UICanvas.h"

namespace host {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace host

namespace quintet {

class EquipItemData;
class UIEquipItem;
class UIStats2;

// One level more for an equipment item, with a chance: each try costs essence (and lucky stones
// when chosen) and ends in a level up, no change or a level down.
class PopupUpgradeItem : public UICanvas {
public:
    PopupUpgradeItem() : UICanvas(UIID::POPUP_UPGRADE_ITEM) {
        IsOpenPrevious = true;
        IsUsingFading = true;
    }

    void Awake() override;

    void Setup(EquipItemData& item);
    void UpdateLuckyStonePrice();
    void OnUpdateLuckyStoneButton();
    void OnUpdateUpgradeButton();
    void UpdateStats();
    void OnUseLuckyStone();
    void OnUpgrade();

    // The last try's outcome: 1 up, 0 unchanged, -1 down; none before a try.
    int LastResult() const { return m_LastResult; }

    bool IsUsingLuckyStone = false;
    BigNumber m_UpgradeEssencePrice;
    BigNumber m_UpgradeGoldPrice;
    int m_LuckyLuckyStonePrice = 0;

    int m_InventoryID = 0;
    int m_DeviceID = 0;
    int m_Level = 0;
    int m_Rank = 1;
    Race m_Race = Race::NONE;
    Rarity m_Rarity = Rarity::COMMON;
    EquipmentType m_EquipmentType = EquipmentType::NONE;
    Class m_Class = Class::NONE;

    // Editor-set.
    UIEquipItem* m_UICurrentEquipItemLevel = nullptr;
    UIEquipItem* m_UINextEquipItemLevel = nullptr;
    std::vector<UIStats2*> m_CurrentStats;
    std::vector<UIStats2*> m_NextStats;
    host::Text* m_TextEssencePrice = nullptr;
    host::Text* m_TextGoldPrice = nullptr;
    host::Text* m_TextLuckyStonePrice = nullptr;
    host::Text* m_TextSuccessChance = nullptr;
    host::Text* m_TextDownChance = nullptr;
    host::Text* m_TextUpgradeResult = nullptr;
    host::GameObject* m_SuccessRate = nullptr;
    host::GameObject* m_DownRate = nullptr;
    host::GameObject* m_TickLuckyStone = nullptr;
    host::Button* m_ButtonUseLuckyStone = nullptr;
    host::Button* m_ButtonUpgrade = nullptr;
    host::Animator* m_LevelUpFx = nullptr;
    host::Animator* m_LevelUpBorderFx = nullptr;
    host::Animator* m_UpgradeResult = nullptr;

private:
    EquipItemData* Item() const;
    void ShowStats(const std::vector<UIStats2*>& rows, const EquipItemData& item, int level) const;

    int m_LastResult = 0;
};

}  // namespace quintet
