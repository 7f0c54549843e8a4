#pragma once

#include "core/Enums.h"

namespace quintet {

// The fuse points an item of `rarity` needs to reach `rank`.
struct FuseCost {
    Rarity rarity = Rarity::COMMON;
    int rank = 0;
    int cost = 0;
};

}  // namespace quintet
