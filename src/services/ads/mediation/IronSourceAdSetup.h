/*
 * Holds the IronSource app key and ad unit ids.
 */
#pragma once

#include <string>

namespace quintet {

struct IronSourceAdSetup {
    std::string appKey, interstitialID, rewardedID, bannerID;
};

}  // namespace quintet
