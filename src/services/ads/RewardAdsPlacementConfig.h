/*
 * Holds the placement ids for rewarded ads as plain data.
 */
#pragma once

#include <string>
#include <vector>

namespace quintet {

struct RewardAdsPlacementConfig {
    std::vector<std::string> placementIds;
};

}  // namespace quintet
