#pragma once

#include "data/EquipItemConfigData.h"

// A row of the "ItemArmor" table (armour).
struct ArmorItemConfigData : EquipItemConfigData {};
