#pragma once

#include "battle/units/WeaponRangerSkill.h"

namespace quintet {

// The ranger's boomerang skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponRangerSkillBomerangShoot : public WeaponRangerSkill {};

}  // namespace quintet
