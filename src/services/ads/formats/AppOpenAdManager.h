#pragma once

#include "host/coroutine/Coroutine.h"
#include "services/ads/formats/UnitAdManager.h"

namespace quintet::SDK {

// App-open ads: one loaded at initialisation and after every close, a cold-start attempt, and
// no two shows within the minimum interval.
class AppOpenAdManager : public UnitAdManager {
public:
    bool IsActiveByRemoteConfig = true;
    bool IsFirstOpen = true;
    bool IsActiveShowAdsFirstTime = true;
    bool showOnColdStart = false;
    float firstShowDelayMs = 600.0f;
    float firstShowWaitLoadTimeoutSec = 2.5f;
    float minIntervalBetweenShowsSec = 20.0f;
    float lastShowRealtime = -9999.0f;
    // Whether the application has focus; unset reads as focused.
    AdChecking IsApplicationFocused;

    void Init() override;
    void RequestAd() override;
    void CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                      Callback showFailCallback, bool isTracking, bool isSkipCapping) override;
    void Show() override;
    void UpdateRemoteConfigValue() override;
    void OnAdShowSuccess() override { UnitAdManager::OnAdShowSuccess(); }
    void OnAdClose() override;
    bool IsLoaded() override;
    bool IsAdReady() override;

private:
    bool HasFocus() const { return !IsApplicationFocused || IsApplicationFocused(); }
    bool OtherAdOnScreen() const { return IsShowingAdChecking && IsShowingAdChecking(); }
    host::Coroutine ColdStartShow();
};

}  // namespace quintet::SDK
