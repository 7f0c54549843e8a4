/*
 * Declares the state and widgets of a popup that a caller prepares with SetupForEquip or
 * SetupShowItem. Those store the context, and the Update methods draw from it. Between calls the
 * item is remembered by its inventory id, while the hero is kept as a plain pointer that the popup
 * does not delete, so the hero has to outlive its use here.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Enums.h"
#include "host/math/Color.h"
#include "ui/framework/UICanvas.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

namespace quintet {

class EquipItemData;
class HeroProfileData;
class UIEquipItem;
class UIEquipItemEnhance;
class UIEquipItemInventory;

// Decides which free items fill the grid and whether equip and unequip can be offered.
// SetupForEquip sets EQUIP and SetupShowItem sets SHOW; neither sets NONE.
enum class EquipmentState { NONE = 0, EQUIP = 1, SHOW = 2 };
// Separate from EquipmentState: ENHANCE swaps the button panel for the fuse panel and stops grid
// refills and item taps, and the return to NORMAL keeps the EQUIP or SHOW mode.
enum class EquipPopupState { NORMAL = 0, ENHANCE = 1 };

// One equipment item beside a grid of the player's free items: equip it on the hero of a slot
// (EQUIP), or look through the inventory (SHOW); from here the upgrade and the fuse open.
class PopupEquipItem : public UICanvas {
public:
    PopupEquipItem() : UICanvas(UIID::POPUP_EQUIP_ITEM) {}

    void Awake() override;

    // A null item stands for an empty slot. The hero is kept for the race bonus colour and for
    // equip and unequip.
    void SetupForEquip(EquipItemData* item, EquipmentType type, Class classType, HeroProfileData* hero);
    void SetupShowItem(EquipItemData* item);
    void UpdateItemInfo();
    void UpdateStats();
    void UpdateLevelBonus();
    void UpdateInventory();
    void UpdateInventoryForEquip();
    void UpdateInventoryForShow();
    void UpdateState();

    void OnClickItem(int inventoryID);
    void OnEquip();
    void OnUnEquip();
    void OnOpenUpgrade();
    void OnOpenEnhance();
    void OnBackToNormal();

    void SetStatType1(const std::string& text);
    void SetValue1(const std::string& text);
    void SetStatType2(const std::string& text);
    void SetValue2(const std::string& text);

    // The item shown, looked up again by its inventory id: nullptr for an empty slot or an item
    // that is gone.
    EquipItemData* Item() const;
    HeroProfileData* Hero() const { return m_HeroProfileData; }
    EquipmentState Mode() const { return m_EquipmentState; }
    EquipPopupState State() const { return m_State; }

    // NONE in SHOW mode; in EQUIP mode, NONE lists the free items without picking a slot type.
    EquipmentType m_EquipmentType = EquipmentType::NONE;
    Class m_ClassType = Class::NONE;
    Rarity m_Rarity = Rarity::COMMON;
    Race m_Race = Race::NONE;
    // Copy of the item's level taken by UpdateItemInfo, for UpdateLevelBonus to compare with 5, 10
    // and 15.
    int m_Level = 0;

    // Editor-set.
    UIEquipItem* m_UIEquipItem = nullptr;
    host::Text* m_TextEquipmentType = nullptr;
    host::Image* m_ImageClass = nullptr;
    host::Image* m_ImageRace = nullptr;
    host::Image* m_ImageRaceBonus = nullptr;
    host::Text* m_TextRarity = nullptr;
    host::Text* m_TextBonusRace = nullptr;
    host::Text* m_TextBonusLevel5 = nullptr;
    host::Text* m_TextBonusLevel10 = nullptr;
    host::Text* m_TextBonusLevel15 = nullptr;
    host::Text* m_TextStatType1 = nullptr;
    host::Text* m_TextStatValue1 = nullptr;
    host::Text* m_TextStatType2 = nullptr;
    host::Text* m_TextStatValue2 = nullptr;
    host::Text* m_TextStatInc1 = nullptr;
    host::Text* m_TextStatInc2 = nullptr;
    std::vector<host::GameObject*> m_UIStats;
    std::vector<host::Color> m_BonusStatusColors;
    host::GameObject* m_PanelEquipItemInfo = nullptr;
    host::GameObject* m_PanelEquipItemEmpty = nullptr;
    host::GameObject* m_PanelNextRankStats = nullptr;
    host::GameObject* m_PanelButton = nullptr;
    host::GameObject* m_MaxStamp = nullptr;
    host::Button* m_ButtonUpgrade = nullptr;
    host::Button* m_ButtonEquip = nullptr;
    host::Button* m_ButtonUnEquip = nullptr;
    host::Button* m_ButtonEnhance = nullptr;
    host::Button* m_ButtonBackToNormal = nullptr;
    UIEquipItemInventory* m_UIEquipItemInventory = nullptr;
    UIEquipItemEnhance* m_UIEquipItemEnhance = nullptr;

private:
    host::Color BonusColor(bool active) const;
    void ShowInfo(bool shown);

    // SetupForEquip stores 0 here for an empty slot.
    int m_InventoryID = 0;
    // Null in SHOW mode, which makes OnEquip and OnUnEquip refuse.
    HeroProfileData* m_HeroProfileData = nullptr;
    EquipPopupState m_State = EquipPopupState::NORMAL;
    EquipmentState m_EquipmentState = EquipmentState::EQUIP;
};

}  // namespace quintet
