/*
 * Runs the medium rectangle on top of the shared show-request base. Init hands its handlers to
 * each controller present in the configuration, while RequestAd, Show and Hide go to the one
 * controller set up for this manager and do nothing when there is none. The remove-ads and cheat
 * hooks are consulted before initialising, requesting, showing and answering readiness.
 */
#include "services/ads/formats/MRecAdManager.h"

#include "services/ads/DebugAds.h"
#include "services/ads/formats/RemoteValue.h"

namespace quintet::SDK {

void MRecAdManager::Init() {
    // Returning here leaves Status at NotInited, so RemoteConfigWait in the base keeps waiting and
    // the remote values are not applied.
    if (RemoveAdsOn() || CheatAdsOn()) return;
    if (AdsConfig != nullptr) {
        for (const auto& controller : AdsConfig->adsMediations) {
            if (!controller) continue;
            controller->InitRMecAds(Bind(&MRecAdManager::OnAdLoadSuccess), Bind(&MRecAdManager::OnAdLoadFail),
                                    Bind(&MRecAdManager::OnAdClicked), Bind(&MRecAdManager::OnAdExpanded),
                                    Bind(&MRecAdManager::OnAdCollapsed));
        }
    }
    Status = AdStatus::Inited;
}

void MRecAdManager::RequestAd() {
    if (RemoveAdsOn() || CheatAdsOn()) return;
    if (AdsMediationController* controller = Controller()) controller->RequestMRecAds();
}

void MRecAdManager::CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                                 Callback showFailCallback, bool /*isTracking*/, bool /*isSkipCapping*/) {
    // The callbacks are stored first because OnAdShowSuccess below reads them from the base. With
    // ads removed or cheats on, the caller hears success although no rectangle is shown.
    UnitAdManager::CallToShowAd(std::move(placementName), std::move(closedCallback), std::move(showSuccessCallback),
                                std::move(showFailCallback), false, false);
    if (RemoveAdsOn() || CheatAdsOn()) {
        OnAdShowSuccess();
        return;
    }
    Show();
}

void MRecAdManager::Show() {
    if (AdsMediationController* controller = Controller()) controller->ShowMRecAds();
}

void MRecAdManager::Hide() {
    if (AdsMediationController* controller = Controller()) controller->HideMRecAds();
}

void MRecAdManager::UpdateRemoteConfigValue() {
    IsActiveByRemote = RemoteValue::Flag("show_mrec_admob", false);
    DebugAds::Log(std::string("=============== Active MRec Ads ") + (IsActiveByRemote ? "True" : "False"));
    IsReady = true;
}

bool MRecAdManager::IsLoaded() {
    AdsMediationController* controller = Controller();
    return controller != nullptr && controller->IsMRecLoaded();
}

bool MRecAdManager::IsAdReady() {
    // IsReady is set by UpdateRemoteConfigValue, so a loaded rectangle still counts as not ready
    // until the remote values have been applied.
    if (!IsActive || !IsReady) return false;
    if (RemoveAdsOn() || CheatAdsOn()) return false;
    return IsLoaded();
}

void MRecAdManager::OnAdCollapsed() { DebugAds::Log("MRec OnAdCollapsed"); }

void MRecAdManager::OnAdExpanded() { DebugAds::Log("MRec OnAdExpanded"); }

}  // namespace quintet::SDK
