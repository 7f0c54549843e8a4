#pragma once

#include "battle/units/WeaponWarriorSkill.h"

namespace quintet {

// The warrior's silencing skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponWarriorSkillSilence : public WeaponWarriorSkill {};

}  // namespace quintet
