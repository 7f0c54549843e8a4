/*
 * Drives the collapsible banner through the mediation controller. Init registers the callbacks,
 * hides the banner and starts a coroutine that may open it five seconds later. Show marks the
 * banner as showing and starts the refresh loop if auto refresh is on, a successful load starts it
 * again, and Hide stops it. The expand and collapse callbacks record the current form in
 * IsExpanded.
 */
#include "services/ads/formats/CollapsibleBannerAdManager.h"

#include "services/ads/DebugAds.h"
#include "services/ads/Yields.h"

namespace quintet::SDK {

void CollapsibleBannerAdManager::Init() {
    if (RemoveAdsOn() || CheatAdsOn()) return;
    if (AdsConfig != nullptr) {
        for (const auto& controller : AdsConfig->adsMediations) {
            if (!controller) continue;
            controller->InitCollapsibleBannerAds(
                Bind(&CollapsibleBannerAdManager::OnAdLoadSuccess), Bind(&CollapsibleBannerAdManager::OnAdLoadFail),
                Bind(&CollapsibleBannerAdManager::OnAdCollapsed), Bind(&CollapsibleBannerAdManager::OnAdExpanded),
                Bind(&CollapsibleBannerAdManager::OnAdDestroyed), Bind(&CollapsibleBannerAdManager::OnAdHide));
        }
    }
    Hide();
    StartCoroutine(OpenOnStart());
    Status = AdStatus::Inited;
}

host::Coroutine CollapsibleBannerAdManager::OpenOnStart() {
    co_await Yields::Get(5.0f);
    // Read after the wait, so the setting can still be changed in the first five seconds after
    // Init.
    if (!IsOpenOnStart) co_return;
    RequestAd();
    Show();
    // Show has already started the loop when auto refresh is on. Starting again stops that one
    // first, so a single loop remains and its period begins anew.
    if (IsAutoRefresh) StartRefresh();
}

void CollapsibleBannerAdManager::RequestAd() {
    // The controller is also told whether the banner is meant to open on start, on every request
    // and not just the first.
    if (AdsMediationController* controller = Controller()) controller->RequestCollapsibleBannerAds(IsOpenOnStart);
}

void CollapsibleBannerAdManager::CallToShowAd(std::string placementName, Callback closedCallback,
                                              Callback showSuccessCallback, Callback showFailCallback,
                                              bool /*isTracking*/, bool /*isSkipCapping*/) {
    UnitAdManager::CallToShowAd(std::move(placementName), std::move(closedCallback), std::move(showSuccessCallback),
                                std::move(showFailCallback), false, false);
    if (!RemoveAdsOn() && !CheatAdsOn()) Show();
}

void CollapsibleBannerAdManager::Show() {
    if (AdsMediationController* controller = Controller()) controller->ShowCollapsibleBannerAds();
    // The flag has to be set before StartRefresh, because the loop ends at its first check when
    // the banner is not showing.
    SetIsShowingAd(true);
    if (IsAutoRefresh) StartRefresh();
}

void CollapsibleBannerAdManager::Hide() {
    if (AdsMediationController* controller = Controller()) controller->HideCollapsibleBannerAds();
    StopRefresh();
}

void CollapsibleBannerAdManager::OnAdLoadSuccess() {
    // Cleared before the callback runs: a callback that calls Show sets the flag again, and the
    // loop started below then finds it set. Clearing it afterwards would end that loop.
    SetIsShowingAd(false);
    if (AdLoadSuccessCallback) AdLoadSuccessCallback();
    if (IsAutoRefresh) StartRefresh();
}

// The period goes in by reference, so a change to AutoRefreshTime takes effect from the next round
// without a restart.
void CollapsibleBannerAdManager::StartRefresh() { m_Refresh.Start(*this, AutoRefreshTime); }

void CollapsibleBannerAdManager::StopRefresh() { m_Refresh.Stop(*this); }

bool CollapsibleBannerAdManager::IsLoaded() {
    AdsMediationController* controller = Controller();
    return controller != nullptr && controller->IsCollapsibleBannerLoaded();
}

bool CollapsibleBannerAdManager::IsAdReady() { return !RemoveAdsOn() && !CheatAdsOn() && IsLoaded(); }

void CollapsibleBannerAdManager::OnAdCollapsed() {
    DebugAds::Log("CollapsibleBanner OnAdCollapsed");
    IsExpanded = false;
}

void CollapsibleBannerAdManager::OnAdExpanded() {
    DebugAds::Log("CollapsibleBanner OnAdExpanded");
    IsExpanded = true;
}

}  // namespace quintet::SDK
