#pragma once

#include "battle/units/Weapon.h"

namespace quintet {

// An enemy's weapon: the base attack cycle, fired through an enemy pattern.
class WeaponEnemy : public Weapon {};

}  // namespace quintet
