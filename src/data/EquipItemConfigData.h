#pragma once

#include <vector>

#include "core/Enums.h"
#include "data/StatConfig.h"

namespace quintet {

// One equipment row. The four equipment types have separate id spaces, so an
// item is known by its id together with its type.
struct EquipItemConfigData {
    int id = 0;
    EquipmentType equipmentType = EquipmentType::NONE;
    Class classType = Class::NONE;
    Rarity rarity = Rarity::COMMON;
    // Line 1 grows by a tenth of its value per level; line 2 does not grow.
    std::vector<StatConfig> statConfigs;
};

}  // namespace quintet
