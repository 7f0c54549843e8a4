#pragma once

#include "core/BigNumber.h"

namespace quintet {

// What making one stone of `level` takes: stones of the level below and gold.
struct StoneCraftingRequire {
    int level = 0;
    int stoneCost = 0;
    BigNumber goldCost;
};

}  // namespace quintet
