/*
 * Loads app-open ads through the mediation controller and shows them. Init hands the controller
 * this manager's callbacks and requests the first ad, and each close requests the next. A show
 * starts either from CallToShowAd or from the cold-start coroutine, and both end in Show, which
 * checks the interval and readiness itself, so neither path gets round them.
 */
#include "services/ads/formats/AppOpenAdManager.h"

#include "host/log/Log.h"
#include "host/time/Time.h"
#include "services/ads/formats/RemoteValue.h"
#include "services/ads/Yields.h"

namespace quintet::SDK {

void AppOpenAdManager::Init() {
    if (RemoveAdsOn() || CheatAdsOn()) return;
    if (AdsMediationController* controller = Controller()) {
        controller->InitAppOpenAds(Bind(&AppOpenAdManager::OnAdLoadSuccess), Bind(&AppOpenAdManager::OnAdLoadFail),
                                   Bind(&AppOpenAdManager::OnAdClose), Bind(&AppOpenAdManager::OnAdShowSuccess),
                                   Bind(&AppOpenAdManager::OnAdShowFailed));
    }
    RequestAd();
    // The first-open flag is read once, here, so a remote value that arrives after Init no longer
    // changes the cold start. IsActiveByRemoteConfig is read later, inside the coroutine, and can
    // still cancel it.
    if (showOnColdStart && IsFirstOpen && IsActiveShowAdsFirstTime) StartCoroutine(ColdStartShow());
    Status = AdStatus::Inited;
}

host::Coroutine AppOpenAdManager::ColdStartShow() {
    co_await host::NextFrame{};
    // The delay is held in milliseconds and the wait takes seconds: the default 600 becomes 0.6 s.
    if (firstShowDelayMs > 0.0f) {
        const host::WaitForSecondsRealtime delay{firstShowDelayMs / 1000.0f};
        co_await delay;
    }
    if (!IsActiveByRemoteConfig || CheatAdsOn() || RemoveAdsOn() || !HasFocus() || OtherAdOnScreen()) co_return;
    // Waits for a load frame by frame in unscaled time, so a frozen time scale cannot stretch the
    // timeout. When it runs out the ad is not shown now, but a late load stays usable for a later
    // call.
    float waited = 0.0f;
    while (!IsLoaded() && waited < firstShowWaitLoadTimeoutSec) {
        co_await host::NextFrame{};
        waited += host::Time::unscaledDeltaTime();
    }
    if (IsLoaded()) Show();
}

void AppOpenAdManager::UpdateRemoteConfigValue() {
    IsActiveByRemoteConfig = RemoteValue::Flag("show_open_ads", true);
    IsActiveShowAdsFirstTime = RemoteValue::Flag("show_open_ads_first_open", true);
    IsReady = true;
}

void AppOpenAdManager::RequestAd() {
    if (RemoveAdsOn() || CheatAdsOn()) return;
    if (AdsMediationController* controller = Controller()) controller->RequestAppOpenAds();
}

void AppOpenAdManager::CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                                    Callback showFailCallback, bool isTracking, bool isSkipCapping) {
    UnitAdManager::CallToShowAd(std::move(placementName), std::move(closedCallback), std::move(showSuccessCallback),
                                std::move(showFailCallback), isTracking, isSkipCapping);
    if (CheatAdsOn() || RemoveAdsOn()) return;
    Show();
}

void AppOpenAdManager::Show() {
    const float now = host::Time::unscaledTime();
    // lastShowRealtime starts at -9999, so the first show passes: at 3 s the gap is 10002 s, well
    // over 20. A refused show leaves the stamp alone and does not lengthen the wait.
    if (now - lastShowRealtime < minIntervalBetweenShowsSec || !IsAdReady()) return;
    SetIsShowingAd(true);
    host::Log::Info("[AOA] Start Show App Open Ads");
    if (AdsMediationController* controller = Controller()) controller->ShowAppOpenAds();
    lastShowRealtime = now;
}

void AppOpenAdManager::OnAdClose() {
    UnitAdManager::OnAdClose();
    RequestAd();
}

bool AppOpenAdManager::IsLoaded() {
    AdsMediationController* controller = Controller();
    return controller != nullptr && controller->IsAppOpenAdsLoaded();
}

bool AppOpenAdManager::IsAdReady() {
    return IsActive && IsActiveByRemoteConfig && !RemoveAdsOn() && !CheatAdsOn() && IsLoaded() && HasFocus() &&
           !OtherAdOnScreen();
}

}  // namespace quintet::SDK
