#pragma once

#include "battle/units/WeaponMageSkill.h"

namespace quintet {

// The mage's ice spike skill. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponMageIceSpike : public WeaponMageSkill {};

}  // namespace quintet
