#pragma once

#include "battle/units/WeaponMageSkill.h"

namespace quintet {

// The mage's meteor skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponMageSkillMeteor : public WeaponMageSkill {};

}  // namespace quintet
