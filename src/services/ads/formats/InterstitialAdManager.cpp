/*
 * Loads, shows and limits interstitial ads. Init registers the callbacks and creates the auto
 * loader and the cooldown, but both start running only when UpdateRemoteConfigValue delivers the
 * settings. CallToShowAd then decides between showing, skipping and failing, and the controller's
 * callbacks feed the results back into the loader and the cooldown. A close or a failed show makes
 * the loader fetch the next ad and restarts the cooldown.
 */
#include "services/ads/formats/InterstitialAdManager.h"

#include <charconv>
#include <string>

#include "services/analytics/AdsTracker.h"
#include "services/ads/DebugAds.h"
#include "services/ads/formats/RemoteValue.h"

namespace quintet::SDK {

namespace {

// The tracker can be absent, so each use tests it first.
AdsTracker* Tracker() { return AdsTracker::instance(); }

// The shortest text that reads back as the same number, as the panels print it.
std::string SecondsText(float seconds) {
    // to_chars writes no terminator, so the text is built up to result.ptr. 12.5 gives "12.5" and
    // 30 gives "30"; 32 characters are ample for the shortest form of a float.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), seconds);
    return std::string(buffer, result.ptr);
}

}  // namespace

void InterstitialAdManager::Init() {
    if (!IsActive || RemoveAdsOn() || CheatAdsOn()) return;
    if (AdsConfig != nullptr) {
        for (const auto& controller : AdsConfig->adsMediations) {
            if (!controller) continue;
            controller->InitInterstitialAd(Bind(&InterstitialAdManager::OnAdClose),
                                           Bind(&InterstitialAdManager::OnAdLoadSuccess),
                                           Bind(&InterstitialAdManager::OnAdLoadFail),
                                           Bind(&InterstitialAdManager::OnAdShowSuccess),
                                           Bind(&InterstitialAdManager::OnAdShowFailed));
        }
    }
    m_AutoLoad = std::make_unique<SDK::AutoLoadSystem>();
    m_AutoLoad->Init(this, [this] { RequestAd(); });
    m_Cooldown = std::make_unique<SDK::CooldownSystem>();
    // Created without starting: the state stays Waiting, which does not count as finished, so
    // capped shows are held back until the remote settings arrive.
    m_Cooldown->Init(this, MaxCappingAdsCooldown, false);
    Status = AdStatus::Inited;
}

void InterstitialAdManager::UpdateRemoteConfigValue() {
    MaxCappingAdsCooldown = RemoteValue::Period("ads_interval", 30.0);
    // The new limit goes in before StartCooldown below, which copies it into the counter. With the
    // default of 30, the first capped show has to wait 30 s of game time.
    if (m_Cooldown) m_Cooldown->SetMaxCooldown(MaxCappingAdsCooldown);
    LevelToShowInterstitial = RemoteValue::Integer("level_show_inter", 3);
    // Must be set before loading starts. RequestAd refuses while it is false, and the loader,
    // already marked Loading by then, would wait for a result that never comes.
    IsReady = true;
    StartAutoLoad();
    if (m_Cooldown) m_Cooldown->StartCooldown();
}

void InterstitialAdManager::StartAutoLoad() {
    // Init may have returned early and left no loader, so one is created here on demand. The
    // cooldown has no such fallback and exists only if Init got through.
    if (!m_AutoLoad) {
        m_AutoLoad = std::make_unique<SDK::AutoLoadSystem>();
        m_AutoLoad->Init(this, [this] { RequestAd(); });
    }
    m_AutoLoad->StartAutoLoad();
}

void InterstitialAdManager::StartCooldown() {
    if (m_Cooldown) m_Cooldown->StartCooldown();
}

void InterstitialAdManager::ResetCooldown() {
    DebugAds::Log("Restarting Interstitial Ad Cooldown");
    if (m_Cooldown) m_Cooldown->ResetCooldown();
}

void InterstitialAdManager::StopAdCooldown() {
    if (m_Cooldown) m_Cooldown->StopCooldown();
}

void InterstitialAdManager::RequestAd() {
    AdsMediationController* controller = Controller();
    if (controller == nullptr || controller->IsInterstitialLoaded() || !IsReady) return;
    // Stamped only when a request really goes out; OnAdLoadSuccess measures the load time from it.
    StartRequestTime = host::Clock::Now();
    controller->RequestInterstitialAd();
}

void InterstitialAdManager::CallToShowAd(std::string placementName, Callback closedCallback,
                                         Callback showSuccessCallback, Callback showFailCallback, bool isTracking,
                                         bool isSkipCapping) {
    // The callbacks are copied rather than moved, because the skip and fail branches below still
    // call them.
    UnitAdManager::CallToShowAd(std::move(placementName), closedCallback, showSuccessCallback, showFailCallback,
                                isTracking, isSkipCapping);
    if (!IsActive || !IsReady) return;
    // Checked ahead of the cooldown: in cheat mode the call reports a successful show at once and
    // asks nothing of the controller.
    if (AdsHelper::IsCheatAds(this)) {
        OnAdShowSuccess();
        return;
    }
    // A missing cooldown counts as not finished. A skipped ad runs the success and close
    // callbacks, so the caller carries on as if it had been shown. With a limit of 30 and 12 s
    // gone since the last close, about 18 s are left and the ad is skipped unless isSkipCapping is
    // set.
    if (!isSkipCapping && !(m_Cooldown && m_Cooldown->IsCooldownFinished())) {
        const float left = m_Cooldown ? m_Cooldown->CooldownTime : 0.0f;
        DebugAds::Log("Ad skipped due to cooldown. Cooldown time: " + SecondsText(left) + " seconds");
        if (showSuccessCallback) showSuccessCallback();
        if (closedCallback) closedCallback();
        return;
    }
    if (AdsHelper::IsRemoveAds(this)) {
        DebugAds::Log("Ads removed. Executing callbacks.");
        // The close callback comes first here and second in the cooldown branch, so callers must
        // not depend on their order.
        if (closedCallback) closedCallback();
        if (showSuccessCallback) showSuccessCallback();
        return;
    }
    // Only the click depends on isTracking; the load failure below is tracked whenever a tracker
    // exists.
    if (isTracking && Tracker()) Tracker()->TrackAdsInterstitial_ClickOnButton();
    if (AdsHelper::IsAdLoaded(this)) {
        Show();
        return;
    }
    if (Tracker()) Tracker()->TrackAdsInterstitial_ShowFailByLoad();
    if (showFailCallback) showFailCallback();
}

void InterstitialAdManager::Show() {
    AdsMediationController* controller = Controller();
    if (controller == nullptr) return;
    // Marked before the controller is called, so anything that reacts during the call already
    // finds an ad on screen.
    if (MarkShowingAds) MarkShowingAds(true);
    controller->ShowInterstitialAd();
}

void InterstitialAdManager::OnAdShowSuccess() {
    UnitAdManager::OnAdShowSuccess();
    if (Tracker()) Tracker()->TrackAdsInterstitial_ShowSuccess();
}

void InterstitialAdManager::OnAdShowFailed() {
    UnitAdManager::OnAdShowFailed();
    // The spent ad is gone: load the next one instead of waiting for a close that never comes.
    if (m_AutoLoad) m_AutoLoad->OnAdClosed();
    // A failed show costs a full cooldown too, so the next capped attempt waits as long as after a
    // real ad.
    ResetCooldown();
    if (Tracker()) Tracker()->TrackAdsInterstitial_ShowFail();
}

void InterstitialAdManager::OnAdClose() {
    UnitAdManager::OnAdClose();
    // This only makes the loader ready again; its loop sends the request when it next wakes,
    // within about a second.
    if (m_AutoLoad) m_AutoLoad->OnAdClosed();
    // The interval runs from the close, not from the show, so time spent watching the ad does not
    // count towards it.
    ResetCooldown();
}

void InterstitialAdManager::OnAdLoadSuccess() {
    UnitAdManager::OnAdLoadSuccess();
    if (m_AutoLoad) m_AutoLoad->OnLoadSuccess();
    const auto seconds = static_cast<float>(host::SecondsBetween(StartRequestTime, host::Clock::Now()));
    if (Tracker()) Tracker()->TrackAdsInterstitial_LoadedSuccess(seconds);
}

void InterstitialAdManager::OnAdLoadFail() {
    UnitAdManager::OnAdLoadFail();
    // Raises the failure count that lengthens the loader's next wait; a success resets it to zero.
    if (m_AutoLoad) m_AutoLoad->OnLoadFailed();
}

void InterstitialAdManager::OnRemoveAd() {
    // With this off, CallToShowAd stops before any show, IsAdReady is false and a later Init
    // returns at once.
    IsActive = false;
    if (m_AutoLoad) m_AutoLoad->StopAutoLoad();
    if (m_Cooldown) m_Cooldown->StopCooldown();
}

bool InterstitialAdManager::IsLoaded() {
    AdsMediationController* controller = Controller();
    return controller != nullptr && controller->IsInterstitialLoaded();
}

bool InterstitialAdManager::IsAdReady() {
    // Stricter than CallToShowAd with isSkipCapping: the cooldown must have finished here in any
    // case, so an ad that could still be forced may read as not ready.
    return IsActive && IsReady && m_Cooldown && m_Cooldown->IsCooldownFinished() && IsLoaded();
}

}  // namespace quintet::SDK
