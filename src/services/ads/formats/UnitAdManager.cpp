/*
 * Supplies what the format managers share: set-up, storage of the current show request, the
 * showing state and the forwarding of ad events to callbacks. A derived manager first stores the
 * request through CallToShowAd, and the event handlers later update the state and call what was
 * stored. Remote values wait in a coroutine until the manager is initialised.
 */
#include "services/ads/formats/UnitAdManager.h"

#include "services/ads/Yields.h"

namespace quintet::SDK {

bool UnitAdManager::IsShowingAd() const {
    // A hook set by the facade takes precedence over this manager's own flag, so the answer can
    // differ from the last SetIsShowingAd.
    if (IsShowingAdChecking) return IsShowingAdChecking();
    return _isShowingAdState;
}

void UnitAdManager::SetIsShowingAd(bool showing) {
    _isShowingAdState = showing;
    if (MarkShowingAds) MarkShowingAds(showing);
}

void UnitAdManager::Setup(SDK::AdsConfig* adsConfig, const quintet::SDKSetup* sdkSetup,
                          AdsMediationController* mediationController) {
    SDKSetup = sdkSetup;
    AdsConfig = adsConfig;
    if (adsConfig != nullptr) {
        IsActive = adsConfig->isActive;
        adsConfig->isActive =
            sdkSetup != nullptr && sdkSetup->GetAdsMediationType(adsConfig->adsType) != SDK::AdsMediationType::NONE;
        AdsMediationType = adsConfig->adsMediationType;
    }
    MediationController = mediationController;
}

void UnitAdManager::CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                                 Callback showFailCallback, bool /*isTracking*/, bool /*isSkipCapping*/) {
    // A new request replaces the callbacks of the previous one; events arriving late from the
    // earlier show then reach the new caller.
    Placement = std::move(placementName);
    AdShowSuccessCallback = std::move(showSuccessCallback);
    AdShowFailCallback = std::move(showFailCallback);
    AdCloseCallback = std::move(closedCallback);
}

void UnitAdManager::UpdateRemoteConfig() { StartCoroutine(RemoteConfigWait()); }

// Status is checked again after each end of frame, so UpdateRemoteConfig may be called before
// Init.
host::Coroutine UnitAdManager::RemoteConfigWait() {
    while (Status != AdStatus::Inited) co_await Yields::EndOfFrame();
    UpdateRemoteConfigValue();
}

void UnitAdManager::OnAdShowSuccess() {
    SetIsShowingAd(true);
    if (AdShowSuccessCallback) AdShowSuccessCallback();
}

void UnitAdManager::OnAdShowFailed() {
    SetIsShowingAd(false);
    if (AdShowFailCallback) AdShowFailCallback();
}

void UnitAdManager::OnAdClose() {
    SetIsShowingAd(false);
    if (AdCloseCallback) AdCloseCallback();
}

void UnitAdManager::OnAdLoadSuccess() {
    SetIsShowingAd(false);
    if (AdLoadSuccessCallback) AdLoadSuccessCallback();
}

void UnitAdManager::OnAdLoadFail() {
    SetIsShowingAd(false);
    if (AdLoadFailCallback) AdLoadFailCallback();
}

UnitCoroutineBehaviour& UnitAdManager::AddCoroutineBehaviour() {
    // Created on first use and then reused, so the services of one manager get the same routine
    // list.
    if (!m_Routines) m_Routines = std::make_unique<UnitCoroutineBehaviour>(*this);
    return *m_Routines;
}

}  // namespace quintet::SDK
