#pragma once

#include "battle/units/WeaponPriestSkill.h"

namespace quintet {

// The priest's heal with its shield templates. What sets it apart is its template data: pattern, effects, configuration row.
class WeaponPriestSkill_HB : public WeaponPriestSkill {};

}  // namespace quintet
