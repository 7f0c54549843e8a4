#pragma once

#include "battle/units/AreaSkillPattern.h"

namespace quintet {

// The warrior's charge: an area skill.
class SPWeaponWarrior4Skill : public AreaSkillPattern {};

}  // namespace quintet
