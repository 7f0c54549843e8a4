#pragma once

#include "battle/units/StraightShotPattern.h"

namespace quintet {

// The priest's plain shot: every bullet straight along the fire direction.
class SPWeaponPriest : public StraightShotPattern {
};

}  // namespace quintet
