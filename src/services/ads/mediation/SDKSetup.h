#pragma once

#include <optional>
#include <string>

#include "platform/AdsSdk.h"
#include "services/ads/mediation/AdmobAdSetup.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/mediation/IronSourceAdSetup.h"
#include "services/ads/mediation/MaxAdSetup.h"

namespace quintet {

// The advertising kit's one settings record.
struct SDKSetup {
    SDK::AdsMediationType appOpenAdsMediationType = SDK::AdsMediationType::NONE;
    SDK::AdsMediationType bannerAdsMediationType = SDK::AdsMediationType::NONE;
    platform::AdPosition admobBannerAdsPosition = platform::AdPosition::Top;
    bool isBannerShowingOnStart = false;
    bool isAutoRefreshBannerByCode = false;
    SDK::AdsMediationType collapsibleBannerAdsMediationType = SDK::AdsMediationType::NONE;
    platform::AdPosition adsPositionCollapsibleBanner = platform::AdPosition::Top;
    bool isShowingOnStartCollapsibleBanner = false;
    bool isAutoRefreshCollapsibleBanner = false;
    bool isAutoRefreshExtendCollapsibleBanner = false;
    float autoRefreshTime = 30.0f;
    bool isAutoCloseCollapsibleBanner = false;
    float autoCloseTime = 30.0f;
    SDK::AdsMediationType interstitialAdsMediationType = SDK::AdsMediationType::NONE;
    bool IsActiveCooldownInterstitialFromStart = true;
    SDK::AdsMediationType mrecAdsMediationType = SDK::AdsMediationType::NONE;
    platform::AdPosition mrecAdsPosition = platform::AdPosition::Top;
    SDK::AdsMediationType rewardedAdsMediationType = SDK::AdsMediationType::NONE;
    bool IsLinkToRemoveAds = true;
    bool IsActiveAppsflyer = true;
    bool IsActiveAdImpressionTracking = true;
    bool IsActiveCustomAdImpressionTracking = true;
    std::string CustomAdImpressionEventName = "ad_impression_qorv";
    SDK::AdsMediationType adsMediationType = SDK::AdsMediationType::NONE;
    MaxAdSetup maxAdsSetup;
    AdmobAdSetup admobAdsSetup;
    IronSourceAdSetup ironSourceAdSetup;

    // Reads the record from the ad-units asset text: the AdMob lists and ids (AdmobAdSetup), and
    // under "setup" any of the fields above by name (networks as "ADMOB", positions as "Bottom").
    // nullopt (and the reason in error) when it is not valid; fields not given keep their defaults.
    static std::optional<SDKSetup> FromJson(const std::string& text, std::string* error = nullptr);
    // The asset "ads/ad_units" of the live Engine; the defaults (every format off), logged, when
    // absent or bad.
    static SDKSetup LoadAsset();

    // The per-format network; NONE for RESUME_ADS and any other value.
    SDK::AdsMediationType GetAdsMediationType(SDK::AdsType type) const;
    bool IsActiveAdsType(SDK::AdsType type) const { return GetAdsMediationType(type) != SDK::AdsMediationType::NONE; }

    const AdScheduleUnitID::List& interstitialAdUnitID_ADMOB() const { return admobAdsSetup.InterstitialAdUnitIDList(); }
    const AdScheduleUnitID::List& rewardedAdUnitID_ADMOB() const { return admobAdsSetup.RewardedAdUnitIDList(); }
    const AdScheduleUnitID::List& bannerAdUnitID_ADMOB() const { return admobAdsSetup.BannerAdUnitIDList(); }
    const AdScheduleUnitID::List& collapsibleBannerAdUnitID_ADMOB() const {
        return admobAdsSetup.CollapsibleBannerAdUnitIDList();
    }
    const AdScheduleUnitID::List& mrecAdUnitID_ADMOB() const { return admobAdsSetup.MrecAdUnitIDList(); }
    const AdScheduleUnitID::List& appOpenAdUnitID_ADMOB() const { return admobAdsSetup.AppOpenAdUnitIDList(); }
    const std::string& interstitialAdUnitID_MAX() const { return maxAdsSetup.interstitialAdUnitID.AndroidID; }
    const std::string& rewardedAdUnitID_MAX() const { return maxAdsSetup.rewardedAdUnitID.AndroidID; }
    const std::string& bannerAdUnitID_MAX() const { return maxAdsSetup.bannerAdUnitID.AndroidID; }
    const std::string& collapsibleBannerAdUnitID_MAX() const { return maxAdsSetup.collapsibleBannerAdUnitID.AndroidID; }
    const std::string& mrecAdUnitID_MAX() const { return maxAdsSetup.mrecAdUnitID.AndroidID; }
    const std::string& appOpenAdUnitID_MAX() const { return maxAdsSetup.appOpenAdUnitID.AndroidID; }
    const std::string& sdkKey_MAX() const { return maxAdsSetup.sdkKey.AndroidID; }
    const std::string& interstitialAdUnitID_IRONSOURCE() const { return ironSourceAdSetup.interstitialID; }
    const std::string& rewardedAdUnitID_IRONSOURCE() const { return ironSourceAdSetup.rewardedID; }
    const std::string& bannerAdUnitID_IRONSOURCE() const { return ironSourceAdSetup.bannerID; }
    const std::string& sdk_IronSource() const { return ironSourceAdSetup.appKey; }
};

}  // namespace quintet
