#pragma once

#include "core/BigNumber.h"

namespace quintet {

// The price of upgrading an item to `level`: gold (before the rarity factor) and essence.
struct UpgradeItemCost {
    int level = 0;
    BigNumber gold = BigNumber(1);
    BigNumber essence = BigNumber(1);
};

}  // namespace quintet
