#pragma once

#include "battle/units/WeaponWarriorSkill.h"

namespace quintet {

// The warrior's disarming skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponWarriorSkillDisarm : public WeaponWarriorSkill {};

}  // namespace quintet
