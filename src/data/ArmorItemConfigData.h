#pragma once

#include "data/EquipItemConfigData.h"

namespace quintet {

// A row of the "ItemArmor" table (armour).
struct ArmorItemConfigData : EquipItemConfigData {};

}  // namespace quintet
