#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "data/ItemPackage.h"

namespace quintet {

// One mine floor: what a second of digging yields and how long one dig cycle lasts.
struct MineEssenceConfig {
    int floorID = 0;
    float essenceRate = 0.0f;
    int gold = 0;
    int time = 0;

    // Essence, then gold, for one dig cycle.
    std::vector<ItemPackage> GetBaseRewards() const;
    // Essence, then gold, for unlocking the floor.
    std::vector<ItemPackage> GetUnlockRewards() const;
    BigNumber GetUnlockMinesEssence() const;
    BigNumber GetUnlockMinesGold() const;
};

}  // namespace quintet
