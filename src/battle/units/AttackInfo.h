#pragma once

#include "battle/units/AttackType.h"

namespace quintet {

// Names a unit's next attack: an index into its normal or skill weapons, or none.
struct AttackInfo {
    int attackIndex = -1;
    AttackType attackType = AttackType::NONE;
};

}  // namespace quintet
