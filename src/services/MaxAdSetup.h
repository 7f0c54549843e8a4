/*
 * Groups the SDK key and the ad unit ids, one per ad format, as plain data.
 */
#pragma once

#include "services/AdUnitID.h"

namespace quintet {

struct MaxAdSetup {
    AdUnitID sdkKey, interstitialAdUnitID, rewardedAdUnitID, bannerAdUnitID, collapsibleBannerAdUnitID, mrecAdUnitID,
        appOpenAdUnitID;
};

}  // namespace quintet
