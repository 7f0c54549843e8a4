#pragma once

#include "battle/units/WeaponSkill.h"

namespace quintet {

// A mage skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponMageSkill : public WeaponSkill {};

}  // namespace quintet
