#pragma once

#include "battle/units/AreaSkillPattern.h"

namespace quintet {

// The warrior's sweep: an area skill.
class SPWeaponWarrior3Skill : public AreaSkillPattern {};

}  // namespace quintet
