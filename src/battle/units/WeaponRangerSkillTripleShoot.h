#pragma once

#include "battle/units/WeaponRangerSkill.h"

namespace quintet {

// The ranger's triple shot skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponRangerSkillTripleShoot : public WeaponRangerSkill {};

}  // namespace quintet
