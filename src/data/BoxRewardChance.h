#pragma once

#include "data/ItemPackage.h"

namespace quintet {

// One candidate of a box roll: the row's position in its table and its reward. The
// reward is the table row's own record, not a copy; the tables outlive every roll.
struct BoxRewardChance {
    int id = 0;
    const ItemPackage* itemPackage = nullptr;
    int value = 0;
};

}  // namespace quintet
