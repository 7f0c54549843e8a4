#pragma once

#include <vector>

namespace quintet {

class EquipItemData;

// The owned items of one hero class, all together and by kind. Runtime only; the items are
// owned by the inventory.
struct ClassEquipmentGroup {
    std::vector<EquipItemData*> items;
    std::vector<EquipItemData*> weaponDatas;
    std::vector<EquipItemData*> helmetDatas;
    std::vector<EquipItemData*> armorDatas;
    std::vector<EquipItemData*> bootsDatas;
};

}  // namespace quintet
