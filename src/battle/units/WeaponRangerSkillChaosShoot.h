#pragma once

#include "battle/units/WeaponRangerSkill.h"

namespace quintet {

// The ranger's chaos shot skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponRangerSkillChaosShoot : public WeaponRangerSkill {};

}  // namespace quintet
