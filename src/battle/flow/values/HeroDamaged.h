#pragma once

#include "core/BigNumber.h"
#include "core/Enums.h"

namespace quintet {

// The damage one line-up hero dealt in the current match.
struct HeroDamaged {
    int heroID = 0;
    Class classType = Class::NONE;
    BigNumber damaged;

    void AddDamage(BigNumber damage) { damaged = damaged + damage; }
};

}  // namespace quintet
