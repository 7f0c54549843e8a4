/*
 * Shows a full-screen ad when the app comes back from the background, using the app-open or
 * interstitial manager instead of loading an ad of its own. Going to the background records the
 * time; coming back runs the readiness, pause-length and capping checks, and then a coroutine asks
 * the selected manager to show. No ad is shown on return until the remote values have been
 * applied, because that is what sets IsReady. Closing the ad records the time that the next
 * capping check measures from.
 */
#include "services/ads/facade/ResumeAdManager.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "host/engine/Engine.h"
#include "services/ads/facade/AdsManager.h"
#include "services/ads/DebugAds.h"
#include "services/ads/formats/RemoteValue.h"

namespace quintet::SDK {

namespace {

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::string NumberText(double value) {
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

// Construction counts as a show, so the capping time also holds back an ad right after start-up.
// The clock is read only when an engine is current.
ResumeAdManager::ResumeAdManager() {
    if (host::Engine::HasCurrent()) LastTimeShowAds = host::Clock::Now();
}

void ResumeAdManager::Init() {
    SetAdManager(SDK::AdsType::APP_OPEN);
    Status = AdStatus::Inited;
}

// With no facade, or with a type other than these two, the earlier selection stays in place.
void ResumeAdManager::SetAdManager(SDK::AdsType adsType) {
    AdsManager* facade = AdsManager::Instance();
    if (facade == nullptr) return;
    if (adsType == SDK::AdsType::APP_OPEN) {
        SelectedAdManager = host::Ref<UnitAdManager>(facade->AppOpenAdManager.Get());
    } else if (adsType == SDK::AdsType::INTERSTITIAL) {
        SelectedAdManager = host::Ref<UnitAdManager>(facade->InterstitialAdManager.Get());
    }
}

void ResumeAdManager::UpdateRemoteConfigValue() {
    IsActive = RemoteValue::Flag("ads_resume_active", true);
    DebugAds::Log("=============== Active Resume Ads " + BoolText(IsActive));
    // An unrecognised text leaves AdsType as it was, and the manager for that type is selected
    // again.
    const std::string type = RemoteValue::Text("ads_resume_type", "APP_OPEN");
    if (type == "INTERSTITIAL") {
        AdsType = SDK::AdsType::INTERSTITIAL;
    } else if (type == "APP_OPEN") {
        AdsType = SDK::AdsType::APP_OPEN;
    }
    SetAdManager(AdsType);
    PauseTimeNeedToShowAds = RemoteValue::Period("ads_resume_pause_time", 5.0);
    DebugAds::Log("=============== Pause Time Need To Show Ads " + NumberText(PauseTimeNeedToShowAds));
    AdsResumeCappingTime = RemoteValue::Period("ads_resume_capping_time", 10.0);
    DebugAds::Log("=============== Ads Resume Capping Time " + NumberText(AdsResumeCappingTime));
    // Set last, once the selection and both periods are in place, because OnPause acts on it.
    IsReady = true;
}

void ResumeAdManager::OnPause(bool paused) {
    UnitAdManager::OnPause(paused);
    if (paused) {
        PauseTime = host::Clock::Now();
        return;
    }
    DebugAds::Log("Call Resume Ads");
    if (IsReady) CallToShowAd("", nullptr, nullptr, nullptr, true, false);
}

void ResumeAdManager::CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                                   Callback showFailCallback, bool isTracking, bool isSkipCapping) {
    UnitAdManager::CallToShowAd(std::move(placementName), std::move(closedCallback), std::move(showSuccessCallback),
                                std::move(showFailCallback), isTracking, isSkipCapping);
    DebugAds::Log("AOA Status: " + BoolText(IsActive));
    DebugAds::Log("IsRemoveAds: " + BoolText(RemoveAdsOn()));
    DebugAds::Log("IsCheatAds: " + BoolText(CheatAdsOn()));
    DebugAds::Log("IsLoaded: " + BoolText(IsLoaded()));
    if (!IsAdReady() || IsShowingAd()) return;
    const host::DateTime now = host::Clock::Now();
    // With a needed pause of 5 seconds, a return after 3 seconds stops here, while one after
    // exactly 5 goes on.
    const double fromPause = host::SecondsBetween(PauseTime, now);
    if (fromPause < PauseTimeNeedToShowAds) {
        DebugAds::Log("Time From Pause " + NumberText(fromPause));
        return;
    }
    // This is measured from the last close, not from the moment the ad appeared, so the ad's own
    // running time does not use up the cap.
    const double fromLastShow = host::SecondsBetween(LastTimeShowAds, now);
    if (fromLastShow < AdsResumeCappingTime) {
        DebugAds::Log("Time From Last Show " + NumberText(fromLastShow));
        return;
    }
    Show();
}

void ResumeAdManager::Show() { StartCoroutine(ShowAsync()); }

host::Coroutine ResumeAdManager::ShowAsync() {
    if (ShowLoadingPanel) {
        DebugAds::Log("Showing loading panel");
        co_await *ShowLoadingPanel;
    }
    const host::WaitForSecondsRealtime delay{DelayTimeToShowAds};
    co_await delay;
    std::string error;
    try {
        // The selection is read after the waits, so a change made during them takes effect. A
        // missing manager is thrown as an error to share the logging path of a failed call.
        UnitAdManager* selected = SelectedAdManager.Get();
        if (selected == nullptr) throw std::runtime_error("no ad manager selected");
        // The callbacks may run after this object is gone, so they hold a Ref and do nothing when
        // it yields null. The success and failure callbacks name the base versions explicitly,
        // bypassing any override. The final true asks the selected manager to skip its capping,
        // since the resume limits have already been checked.
        const host::Ref<UnitAdManager> self(*this);
        selected->CallToShowAd(
            "", [self] { if (UnitAdManager* live = self.Get()) live->OnAdClose(); },
            [self] { if (UnitAdManager* live = self.Get()) live->UnitAdManager::OnAdShowSuccess(); },
            [self] { if (UnitAdManager* live = self.Get()) live->UnitAdManager::OnAdShowFailed(); }, true, true);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!error.empty()) {
        DebugAds::Log("Error showing ad: " + error);
    } else {
        DebugAds::Log("Ad shown successfully");
    }
}

// The showing flag is cleared before the callback, so code run from it no longer sees this ad as
// showing. The loading panel is closed last.
void ResumeAdManager::OnAdClose() {
    SetIsShowingAd(false);
    if (AdCloseCallback) AdCloseCallback();
    LastTimeShowAds = host::Clock::Now();
    if (CloseLoadingPanel) CloseLoadingPanel();
}

bool ResumeAdManager::IsLoaded() {
    UnitAdManager* selected = SelectedAdManager.Get();
    return selected != nullptr && selected->IsLoaded();
}

// The remote switch, remove-ads and cheat states each block the ad, whatever the selected manager
// has loaded.
bool ResumeAdManager::IsAdReady() { return IsActive && IsReady && !RemoveAdsOn() && !CheatAdsOn() && IsLoaded(); }

}  // namespace quintet::SDK
