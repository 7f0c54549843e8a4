#pragma once

#include "battle/units/WeaponWarriorSkill.h"

namespace quintet {

// The warrior's stunning skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponWarriorSkillStun : public WeaponWarriorSkill {};

}  // namespace quintet
