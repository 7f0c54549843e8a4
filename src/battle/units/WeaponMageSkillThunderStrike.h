#pragma once

#include "battle/units/WeaponMageSkill.h"

namespace quintet {

// The mage's thunder strike skill (the skill damage rule). What sets it apart is its template data: pattern, effects, configuration row.
class WeaponMageSkillThunderStrike : public WeaponMageSkill {};

}  // namespace quintet
