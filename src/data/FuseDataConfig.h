#pragma once

#include "core/Enums.h"

namespace quintet {

// The fuse points that consuming an item of `rarity` and `rank` gives.
struct FuseDataConfig {
    Rarity rarity = Rarity::COMMON;
    int rank = 0;
    int rarityValue = 0;
    int rankBonus = 0;
    int levelBonus = 0;

    int GetFuseValue(int level) const { return rarityValue + rankBonus + level * levelBonus; }
};

}  // namespace quintet
