#pragma once

#include "battle/units/WeaponMageSkill.h"

namespace quintet {

// The mage's poison vines skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponMageSkillPoisonVines : public WeaponMageSkill {};

}  // namespace quintet
