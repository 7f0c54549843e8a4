#pragma once

#include "battle/units/WeaponSkill.h"

namespace quintet {

// A warrior skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponWarriorSkill : public WeaponSkill {};

}  // namespace quintet
