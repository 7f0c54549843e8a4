#pragma once

#include "host/coroutine/Coroutine.h"
#include "host/object/Ref.h"
#include "host/time/Clock.h"
#include "services/ads/formats/UnitAdManager.h"

namespace quintet::SDK {

// Shows one full-screen ad, borrowed from the app-open or the interstitial manager, when the
// player comes back after a while in the background.
class ResumeAdManager : public UnitAdManager {
public:
    ResumeAdManager();

    SDK::AdsType AdsType = SDK::AdsType::BANNER;
    host::Ref<UnitAdManager> SelectedAdManager;
    float PauseTimeNeedToShowAds = 5.0f;
    float AdsResumeCappingTime = 5.0f;
    float DelayTimeToShowAds = 0.3f;
    host::DateTime PauseTime{};
    host::DateTime LastTimeShowAds{};

    void Init() override;
    void RequestAd() override {}
    void CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                      Callback showFailCallback, bool isTracking, bool isSkipCapping) override;
    void Show() override;
    void UpdateRemoteConfigValue() override;
    void OnAdClose() override;
    void OnPause(bool paused) override;
    bool IsLoaded() override;
    bool IsAdReady() override;

    void SetAdManager(SDK::AdsType adsType);

private:
    host::Coroutine ShowAsync();
};

}  // namespace quintet::SDK
