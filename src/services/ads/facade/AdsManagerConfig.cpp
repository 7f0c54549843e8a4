// The facade's derivation step: its scene data from the setup record.
#include <memory>
#include <string>
#include <vector>

#include "services/ads/mediation/AdmobMediationController.h"
#include "services/ads/facade/AdsManager.h"

namespace quintet::SDK {

namespace {

// The six formats that get a config, in the order the entries land in AdsConfigs. A format left
// out of this list would have no entry after the step has run.
constexpr AdsType kConfigOrder[] = {AdsType::INTERSTITIAL, AdsType::REWARDED, AdsType::BANNER,
                                    AdsType::COLLAPSIBLE_BANNER, AdsType::MREC, AdsType::APP_OPEN};

// The controller's schedule shares the record's list when the format is on AdMob, and gets a
// list of its own, empty, otherwise.
void Share(AdScheduleUnitID& schedule, AdScheduleUnitID& authored, bool onAdmob) {
    // A format on another network must not keep ids from an earlier run, so its schedule is given
    // a fresh empty list. The record's own list is left untouched, and a later run can share it
    // again.
    if (!onAdmob) {
        schedule.SetCurrentPlatformID(std::make_shared<std::vector<std::string>>());
        return;
    }
    if (!authored.AndroidID) authored.SetCurrentPlatformID(std::make_shared<std::vector<std::string>>());
    schedule.SetCurrentPlatformID(authored.CurrentPlatformID());
}

}  // namespace

// The record is stored first because everything below, including the AdMob part, reads SDKSetup
// rather than the argument. The AdMob part comes after the main network is set, since it may
// override that choice.
void AdsManager::UpdateAdsMediationConfig(const quintet::SDKSetup& setup) {
    SDKSetup = setup;
    MainAdsMediationType = SDKSetup.adsMediationType;
    // Without this, a second run would leave twelve entries instead of six. It also invalidates
    // pointers into the vector taken before the run.
    AdsConfigs.clear();
    for (AdsType type : kConfigOrder) {
        AdsConfig config;
        config.adsType = type;
        config.isActive = true;
        config.adsMediationType = SDKSetup.GetAdsMediationType(type);
        AdsConfigs.push_back(std::move(config));
    }
    // A manager that is not present is skipped, and the rest of the step still runs.
    if (SDK::RewardAdManager* rewarded = RewardAdManager.Get()) rewarded->IsLinkRewardWithRemoveAds = SDKSetup.IsLinkToRemoveAds;
    if (SDK::InterstitialAdManager* interstitial = InterstitialAdManager.Get()) {
        interstitial->IsActiveCooldownFromStart = SDKSetup.IsActiveCooldownInterstitialFromStart;
    }
    UpdateAdmobMediation();
    UpdateMaxMediation();
    UpdateIronSourceMediation();
}

void AdsManager::UpdateAdsMediationConfig() {
    // A copy first: the step assigns the record it is given to the facade's own.
    const quintet::SDKSetup own = SDKSetup;
    UpdateAdsMediationConfig(own);
}

void AdsManager::UpdateAdmobMediation() {
    // A missing controller and one of another type both give null here. In that case the main
    // network stays as the record has it, and the collapsible banner's refresh settings are not
    // applied either.
    auto* admob = dynamic_cast<AdmobMediationController*>(GetAdsMediationController(AdsMediationType::ADMOB));
    if (admob == nullptr) return;
    AdmobAdSetup& units = admob->m_AdmobAdSetup;
    // This refers to the facade's own record, so the lists shared below belong to SDKSetup and not
    // to the setup the caller passed in.
    AdmobAdSetup& authored = SDKSetup.admobAdsSetup;
    const auto onAdmob = [this](AdsType type) { return SDKSetup.GetAdsMediationType(type) == AdsMediationType::ADMOB; };

    // The interstitial's network decides the main one when it is AdMob: a record with MAX as its
    // main network and interstitials on ADMOB ends with ADMOB. Any other interstitial network
    // leaves the main one alone.
    if (onAdmob(AdsType::INTERSTITIAL)) MainAdsMediationType = AdsMediationType::ADMOB;
    Share(units.interstitialAdUnitID, authored.interstitialAdUnitID, onAdmob(AdsType::INTERSTITIAL));
    Share(units.rewardedAdUnitID, authored.rewardedAdUnitID, onAdmob(AdsType::REWARDED));
    Share(units.bannerAdUnitID, authored.bannerAdUnitID, onAdmob(AdsType::BANNER));
    Share(units.collapsibleBannerAdUnitID, authored.collapsibleBannerAdUnitID, onAdmob(AdsType::COLLAPSIBLE_BANNER));
    Share(units.mrecAdUnitID, authored.mrecAdUnitID, onAdmob(AdsType::MREC));
    Share(units.appOpenAdUnitID, authored.appOpenAdUnitID, onAdmob(AdsType::APP_OPEN));
    // The ids the SDK is set up with come from the same record.
    units.appId = authored.appId;
    units.testDeviceIds = authored.testDeviceIds;
    units.testDeviceHashedIds = authored.testDeviceHashedIds;

    admob->IsBannerShowingOnStart = SDKSetup.isBannerShowingOnStart;
    admob->m_BannerPosition = SDKSetup.admobBannerAdsPosition;
    admob->IsCollapsibleBannerShowingOnStart = SDKSetup.isShowingOnStartCollapsibleBanner;
    admob->m_CollapsibleBannerPosition = SDKSetup.adsPositionCollapsibleBanner;
    admob->m_MRecPosition = SDKSetup.mrecAdsPosition;

    if (SDK::CollapsibleBannerAdManager* collapsible = CollapsibleBannerAdManager.Get()) {
        collapsible->IsAutoRefresh = SDKSetup.isAutoRefreshCollapsibleBanner;
        collapsible->AutoRefreshTime = SDKSetup.autoRefreshTime;
    }
}

}  // namespace quintet::SDK
