#pragma once

#include "battle/units/Weapon.h"

namespace quintet {

// The mage's normal weapon. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponMage : public Weapon {};

}  // namespace quintet
