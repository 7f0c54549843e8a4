/*
 * Groups the MAX SDK key with one ad unit id per format and gives access to the Android string of
 * each.
 */
#pragma once

#include <string>

#include "services/ads/mediation/AdUnitID.h"

namespace quintet {

struct MaxAdSetup {
    AdUnitID sdkKey, interstitialAdUnitID, rewardedAdUnitID, bannerAdUnitID, collapsibleBannerAdUnitID, mrecAdUnitID,
        appOpenAdUnitID;

    // Returns a reference into the record, so callers can assign through it, and it must not
    // outlive the record. The const twin gives read access when the record itself is const; the
    // pairs below work the same way.
    std::string& SDKKey() { return sdkKey.AndroidID; }
    const std::string& SDKKey() const { return sdkKey.AndroidID; }
    std::string& InterstitialAdUnitID() { return interstitialAdUnitID.AndroidID; }
    const std::string& InterstitialAdUnitID() const { return interstitialAdUnitID.AndroidID; }
    std::string& RewardedAdUnitID() { return rewardedAdUnitID.AndroidID; }
    const std::string& RewardedAdUnitID() const { return rewardedAdUnitID.AndroidID; }
    std::string& BannerAdUnitID() { return bannerAdUnitID.AndroidID; }
    const std::string& BannerAdUnitID() const { return bannerAdUnitID.AndroidID; }
    std::string& CollapsibleBannerAdUnitID() { return collapsibleBannerAdUnitID.AndroidID; }
    const std::string& CollapsibleBannerAdUnitID() const { return collapsibleBannerAdUnitID.AndroidID; }
    std::string& MrecAdUnitID() { return mrecAdUnitID.AndroidID; }
    const std::string& MrecAdUnitID() const { return mrecAdUnitID.AndroidID; }
    std::string& AppOpenAdUnitID() { return appOpenAdUnitID.AndroidID; }
    const std::string& AppOpenAdUnitID() const { return appOpenAdUnitID.AndroidID; }
};

}  // namespace quintet
