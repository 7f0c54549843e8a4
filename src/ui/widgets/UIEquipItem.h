#pragma once

#include <functional>

#include "core/Enums.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace quintet {

class EquipItemData;
struct EquipItemConfigData;
class UIStars;

// The equipment card of every equipment list, reward and battle drop: the item's picture on
// its rarity's frame, its class badge in its race's colour, its stars and its level.
class UIEquipItem : public host::Component {
public:
    using ClickAction = std::function<void(EquipItemData*)>;

    void Setup(EquipItemData& item, ClickAction onClick);
    // A card from plain values; inventory id 0 or below is a card of no owned item.
    void Setup(int inventoryID, int deviceID, EquipmentType type, int level, int rank, Race race, Rarity rarity,
               Class classType, ClickAction onClick);
    void UpdateImage();
    void SetSelect(bool isSelected);
    void SetLock(bool isLocked);
    void ShowContent(bool isShown);
    void OnClick();
    void ActiveStar(int index);
    void DeactiveStar(int index);
    void BlinkStar(int index);
    void IdleAllStars();

    EquipItemData* m_EquipItemData = nullptr;
    const EquipItemConfigData* m_ConfigData = nullptr;
    int m_InventoryID = 0;
    int m_DeviceID = 0;
    int m_Level = 0;
    int m_Rank = 1;
    Race m_Race = Race::NONE;
    Rarity m_Rarity = Rarity::COMMON;
    Class m_ClassType = Class::NONE;
    EquipmentType m_EquipmentType = EquipmentType::NONE;
    bool IsLocked = false;

    host::Image* m_ImageItem = nullptr;
    host::Image* m_ImageBorder = nullptr;
    host::Image* m_ImageCenter = nullptr;
    host::Image* m_ImageClass = nullptr;
    UIStars* m_UIStars = nullptr;
    host::Text* m_TextLevel = nullptr;
    host::Text* m_TextInventoryID = nullptr;
    host::GameObject* m_Content = nullptr;
    host::GameObject* m_FlashEffect = nullptr;
    host::GameObject* m_StarEffect = nullptr;
    host::GameObject* m_SelectedTicker = nullptr;
    host::GameObject* m_PanelLock = nullptr;

private:
    ClickAction m_OnClick;
};

}  // namespace quintet
