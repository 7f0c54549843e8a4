#pragma once

namespace quintet {

class EquipItemData;

// The owned items of each kind by inventory id, as a hero record resolves its equipped ids.
// Every lookup gives nullptr for id 0 and for an id that is not held.
class EquipmentLookup {
public:
    virtual ~EquipmentLookup() = default;
    virtual EquipItemData* GetWeapon(int inventoryID) const = 0;
    virtual EquipItemData* GetHelmet(int inventoryID) const = 0;
    virtual EquipItemData* GetArmor(int inventoryID) const = 0;
    virtual EquipItemData* GetBoots(int inventoryID) const = 0;
};

}  // namespace quintet
