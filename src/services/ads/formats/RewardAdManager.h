#pragma once

#include <functional>
#include <memory>

#include "host/object/Ref.h"
#include "services/ads/formats/AutoLoadSystem.h"
#include "services/ads/formats/UnitAdManager.h"

namespace quintet::SDK {

// Rewarded videos: one kept loaded, the reward and the close delivered on the game thread,
// earned rewards counted for interspersing another format's ad.
class RewardAdManager : public UnitAdManager {
public:
    bool IsLinkRewardWithRemoveAds = true;
    bool IsActiveInterruptReward = false;
    host::Ref<UnitAdManager> InterruptAdManager;
    int InterruptCount = 0;
    int MaxInterruptCount = 3;
    std::function<void(bool)> AdRewardClosedCallback;

    void Init() override;
    void RequestAd() override;
    void CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                      Callback showFailCallback, bool isTracking, bool isSkipCapping) override;
    void Show() override;
    void UpdateRemoteConfigValue() override;
    void OnAdLoadSuccess() override;
    void OnAdLoadFail() override;
    void OnRemoveAd() override;
    bool IsLoaded() override;
    bool IsAdReady() override;

    virtual SDK::AutoLoadSystem* AutoLoad() const { return m_AutoLoad.get(); }

    void CallToShowRewardAd(std::string placementName, std::function<void(bool)> closedCallback,
                            Callback showSuccessCallback, Callback showFailCallback, bool isTracking,
                            bool isSkipCapping);
    void StartAutoLoad();
    void ShowInterruptAd();

    void OnRewardVideoEarnSuccess();
    void OnAdClosed(bool watched);
    void OnAdStartShow();

private:
    void MakeAutoLoad();

    std::unique_ptr<SDK::AutoLoadSystem> m_AutoLoad;
    // A video was asked to show and has not closed: a failure reported now is a failed show.
    bool m_ShowPending = false;
};

}  // namespace quintet::SDK
