#pragma once

#include "battle/units/Weapon.h"

namespace quintet {

// The warrior's normal weapon; its reload is the base rule. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponWarrior : public Weapon {};

}  // namespace quintet
