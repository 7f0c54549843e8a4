#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/ads/mediation/AdScheduleUnitID.h"

namespace quintet {

// The AdMob unit-id lists, one per format, and the ids the SDK is set up with.
struct AdmobAdSetup {
    AdScheduleUnitID interstitialAdUnitID;
    AdScheduleUnitID rewardedAdUnitID;
    AdScheduleUnitID bannerAdUnitID;
    AdScheduleUnitID collapsibleBannerAdUnitID;
    AdScheduleUnitID mrecAdUnitID;
    AdScheduleUnitID appOpenAdUnitID;
    std::string appId;
    std::vector<std::string> testDeviceIds;
    std::vector<std::string> testDeviceHashedIds;

    AdScheduleUnitID::List& InterstitialAdUnitIDList() { return interstitialAdUnitID.AndroidID; }
    const AdScheduleUnitID::List& InterstitialAdUnitIDList() const { return interstitialAdUnitID.AndroidID; }
    AdScheduleUnitID::List& RewardedAdUnitIDList() { return rewardedAdUnitID.AndroidID; }
    const AdScheduleUnitID::List& RewardedAdUnitIDList() const { return rewardedAdUnitID.AndroidID; }
    AdScheduleUnitID::List& BannerAdUnitIDList() { return bannerAdUnitID.AndroidID; }
    const AdScheduleUnitID::List& BannerAdUnitIDList() const { return bannerAdUnitID.AndroidID; }
    AdScheduleUnitID::List& CollapsibleBannerAdUnitIDList() { return collapsibleBannerAdUnitID.AndroidID; }
    const AdScheduleUnitID::List& CollapsibleBannerAdUnitIDList() const { return collapsibleBannerAdUnitID.AndroidID; }
    AdScheduleUnitID::List& MrecAdUnitIDList() { return mrecAdUnitID.AndroidID; }
    const AdScheduleUnitID::List& MrecAdUnitIDList() const { return mrecAdUnitID.AndroidID; }
    AdScheduleUnitID::List& AppOpenAdUnitIDList() { return appOpenAdUnitID.AndroidID; }
    const AdScheduleUnitID::List& AppOpenAdUnitIDList() const { return appOpenAdUnitID.AndroidID; }

    // Reads the ids from the ad-units asset text; nullopt (and the reason in error) when it is
    // not valid. Missing lists read as empty.
    static std::optional<AdmobAdSetup> FromJson(const std::string& text, std::string* error = nullptr);
    // The same from the asset already parsed (AdUnitsAsset::Parse).
    static std::optional<AdmobAdSetup> FromObject(const nlohmann::json& root, std::string* error = nullptr);
    // The asset "ads/ad_units" of the live Engine; an empty setup, logged, when absent or bad.
    static AdmobAdSetup LoadAsset();
};

}  // namespace quintet
