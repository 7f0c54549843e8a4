#pragma once

#include "battle/units/StraightShotPattern.h"

namespace quintet {

// The mage's plain shot: every bullet straight along the fire direction.
class SPWeaponMage : public StraightShotPattern {
};

}  // namespace quintet
