#pragma once

#include "data/ItemPackage.h"

#include <vector>

namespace quintet {

// Draws the reward list of a newly offered boss; the profile implements it.
class BossFightRewardSource {
public:
    virtual ~BossFightRewardSource() = default;
    virtual std::vector<ItemPackage> GetBossFightNewRewards() = 0;
};

}  // namespace quintet
