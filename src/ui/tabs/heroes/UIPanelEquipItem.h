#pragma once

#include "core/Enums.h"
#include "host/object/Component.h"

namespace quintet {

class EquipItemData;
class HeroProfileData;
class UIEquipItemSlot;

// The four equipment slots of the hero details; a slot's tap opens the equipment popup on it.
class UIPanelEquipItem : public host::Component {
public:
    void Setup(int heroID, Class classType);
    void UpdateEquipment();
    void OnChangeWeapon();
    void OnChangeHelmet();
    void OnChangeArmor();
    void OnChangeBoots();

    UIEquipItemSlot* m_Weapon = nullptr;
    UIEquipItemSlot* m_Helmet = nullptr;
    UIEquipItemSlot* m_Armor = nullptr;
    UIEquipItemSlot* m_Boots = nullptr;
    bool IsUnlocked = false;
    HeroProfileData* m_HeroProfileData = nullptr;
    int m_HeroID = 0;
    Class m_ClassType = Class::NONE;

private:
    void OpenEquipPopup(UIEquipItemSlot* slot, EquipmentType type);
};

}  // namespace quintet
