/*
 * Shows, hides, destroys and refreshes the plain banner through the mediation controller. Init
 * registers the callbacks, CallToShowAd leads to Show, and a remote config delivery restarts the
 * refresh loop. The showing flag ties these together: Show and a reported show success set it,
 * Hide and DestroyAd clear it, and the refresh loop runs only while it is set.
 */
#include "services/ads/formats/BannerAdManager.h"

#include "services/ads/DebugAds.h"
#include "services/ads/formats/RemoteValue.h"

namespace quintet::SDK {

void BannerAdManager::Init() {
    if (RemoveAdsOn() || CheatAdsOn()) return;
    if (AdsConfig != nullptr) {
        // The callbacks are registered with each mediation in the config, empty entries aside,
        // while requests and shows go to the one that Controller() returns.
        for (const auto& controller : AdsConfig->adsMediations) {
            if (!controller) continue;
            controller->InitBannerAds(Bind(&BannerAdManager::OnAdLoadSuccess), Bind(&BannerAdManager::OnAdLoadFail),
                                      Bind(&BannerAdManager::OnAdCollapsed), Bind(&BannerAdManager::OnAdExpanded),
                                      Bind(&BannerAdManager::OnAdShowSuccess), Bind(&BannerAdManager::OnAdShowFailed),
                                      Bind(&BannerAdManager::OnAdClicked));
        }
    }
    Status = AdStatus::Inited;
}

void BannerAdManager::RequestAd() {
    AdsMediationController* controller = Controller();
    // A banner that already counts as loaded is not requested again, so repeated calls cost
    // nothing.
    if (controller != nullptr && !controller->IsBannerLoaded()) controller->RequestBannerAds();
}

void BannerAdManager::CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                                   Callback showFailCallback, bool /*isTracking*/, bool /*isSkipCapping*/) {
    // The caller's tracking and capping choices are dropped: the base gets false for both.
    UnitAdManager::CallToShowAd(std::move(placementName), std::move(closedCallback), std::move(showSuccessCallback),
                                std::move(showFailCallback), false, false);
    DebugAds::Log("Banner CallToShowAd");
    if (!RemoveAdsOn() && !CheatAdsOn()) Show();
}

void BannerAdManager::Show() {
    DebugAds::Log("Banner ShowAd");
    SetIsShowingAd(true);
    if (AdsMediationController* controller = Controller()) controller->ShowBannerAds();
}

void BannerAdManager::Hide() {
    DebugAds::Log("Banner HideAd");
    SetIsShowingAd(false);
    if (AdsMediationController* controller = Controller()) controller->HideBannerAds();
}

void BannerAdManager::DestroyAd() {
    DebugAds::Log("Banner DestroyAd");
    // The refresh loop tests this flag right after it has destroyed and requested the banner. It
    // therefore ends after that round, unless OnAdShowSuccess set the flag again during the
    // request.
    SetIsShowingAd(false);
    if (AdsMediationController* controller = Controller()) controller->DestroyBannerAds();
}

void BannerAdManager::UpdateRemoteConfigValue() {
    IsAutoRefreshBanner = RemoteValue::Flag("banner_auto_refresh", false);
    DebugAds::Log(std::string("=============== Active ") + (IsAutoRefreshBanner ? "True" : "False"));
    BannerAutoResetTime = RemoteValue::Period("banner_auto_refresh_time", 15.0);
    // Stopping first also covers a delivery that turns refresh off. When it is on, the new loop
    // ends at its first check if no banner is showing by then.
    StopRefresh();
    if (IsAutoRefreshBanner) StartRefresh();
}

void BannerAdManager::StartRefresh() { m_Refresh.Start(*this, BannerAutoResetTime); }

void BannerAdManager::StopRefresh() { m_Refresh.Stop(*this); }

bool BannerAdManager::IsLoaded() {
    AdsMediationController* controller = Controller();
    return controller != nullptr && controller->IsBannerLoaded();
}

// Readiness adds the ad-removal and cheat checks to IsLoaded, so a loaded banner can still be not
// ready.
bool BannerAdManager::IsAdReady() { return !RemoveAdsOn() && !CheatAdsOn() && IsLoaded(); }

void BannerAdManager::OnAdCollapsed() { DebugAds::Log("Banner OnAdCollapsed"); }

void BannerAdManager::OnAdExpanded() { DebugAds::Log("Banner OnAdExpanded"); }

}  // namespace quintet::SDK
