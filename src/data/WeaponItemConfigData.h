#pragma once

#include "data/EquipItemConfigData.h"

namespace quintet {

// A row of the "ItemWeapon" table (weapon).
struct WeaponItemConfigData : EquipItemConfigData {};

}  // namespace quintet
