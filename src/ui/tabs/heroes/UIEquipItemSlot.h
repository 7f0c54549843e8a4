#pragma once

#include <functional>

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace quintet {

class EquipItemData;
class UIEquipItem;

// One of a hero's four equipment slots: the item worn there (or none), or a lock while the hero
// is not owned.
class UIEquipItemSlot : public host::Component {
public:
    void Setup(EquipItemData* item, std::function<void()> onClick);
    void SetUnLocked(bool isUnlocked);
    void OnClick();

    UIEquipItem* m_UIEquipItem = nullptr;
    host::GameObject* m_PanelLocked = nullptr;
    // The profile's item, which outlives the slot; null for an empty slot.
    EquipItemData* m_EquipItemData = nullptr;
    std::function<void()> m_OnClick;
    bool IsUnlocked = false;
};

}  // namespace quintet
