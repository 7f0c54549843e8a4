#pragma once

#include "battle/units/WeaponWarriorSkill.h"

namespace quintet {

// The warrior's knock-back skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponWarriorSkillKnockBack : public WeaponWarriorSkill {};

}  // namespace quintet
