#pragma once

#include "data/EquipItemConfigData.h"

// A row of the "ItemWeapon" table (weapon).
struct WeaponItemConfigData : EquipItemConfigData {};
