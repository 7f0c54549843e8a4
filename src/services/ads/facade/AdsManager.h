#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/WatchVideoRewardType.h"
#include "host/coroutine/Coroutine.h"
#include "host/object/Ref.h"
#include "host/object/Singleton.h"
#include "services/ads/mediation/AdsConfig.h"
#include "services/ads/mediation/AdsMediationController.h"
#include "services/ads/facade/AdsStateMachine.h"
#include "services/ads/formats/AppOpenAdManager.h"
#include "services/ads/formats/BannerAdManager.h"
#include "services/ads/formats/CollapsibleBannerAdManager.h"
#include "services/ads/ImpressionData.h"
#include "services/ads/formats/InterstitialAdManager.h"
#include "services/ads/formats/MRecAdManager.h"
#include "services/ads/facade/ResumeAdManager.h"
#include "services/ads/formats/RewardAdManager.h"
#include "services/ads/mediation/SDKSetup.h"

namespace quintet::SDK {

// The one entry point of the advertising kit: start-up of the controllers and the format
// managers, whether a full-screen ad is on screen, background and foreground, remote values,
// the remove-ads state and paid events. Every show, load and readiness rule is the managers'.
class AdsManager : public host::Singleton<AdsManager> {
public:
    using Callback = std::function<void()>;
    // Where the remove-ads state is kept between runs.
    static constexpr const char* kRemoveAdsKey = "k_remove_ads";
    static constexpr const char* kFirstOpenKey = "first_open";

    // Scene settings.
    bool IsCheatAds = false;
    quintet::SDKSetup SDKSetup;
    SDK::AdsMediationType MainAdsMediationType = SDK::AdsMediationType::MAX;
    std::vector<SDK::AdsConfig> AdsConfigs;
    std::vector<host::Ref<SDK::AdsMediationController>> AdsMediationControllers;
    bool PrioritizeAppOpenAndThrottleLoads = true;
    float DelayBetweenAdInits = 0.75f;
    float LifecycleDebounceMs = 250.0f;
    int LevelPassToShowInterstitial = 2;
    host::Ref<SDK::InterstitialAdManager> InterstitialAdManager;
    host::Ref<SDK::RewardAdManager> RewardAdManager;
    host::Ref<SDK::BannerAdManager> BannerAdManager;
    host::Ref<SDK::CollapsibleBannerAdManager> CollapsibleBannerAdManager;
    host::Ref<SDK::MRecAdManager> MRecAdManager;
    host::Ref<SDK::AppOpenAdManager> AppOpenAdManager;
    host::Ref<SDK::ResumeAdManager> ResumeAdManager;

    // State.
    std::unique_ptr<SDK::AdsStateMachine> AdsStateMachine;
    bool IsUpdateRemoteConfigSuccess = false;
    bool IsRemoveAds = false;
    bool IsFirstOpen = false;
    bool IsReady = false;
    std::deque<SDK::AdsType> AdInitQueue;
    bool IsProcessingAdInitQueue = false;
    std::vector<Callback> OnRemoveAdsEvent;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    // The shell reports focus changes here (the host has no focus event of its own).
    void OnApplicationFocus(bool focused);

    // For the screens.
    void ShowRewardVideo(WatchVideoRewardType placement, Callback success, std::function<void(bool)> closed = nullptr,
                         Callback failed = nullptr);
    void ShowRewardVideo(std::string placement, Callback success, std::function<void(bool)> closed = nullptr,
                         Callback failed = nullptr);
    bool CanShowRewardedVideo() const;
    bool IsRewardedVideoLoaded() const;
    void ShowInterstitial(Callback closed = nullptr, Callback success = nullptr, Callback failed = nullptr,
                          bool isTracking = true, bool isSkipCapping = false);
    bool IsInterstitialAdLoaded() const;
    bool CanShowInterstitialAd() const;
    void ResetAdsInterstitialCappingTime();
    bool IsPassLevelToShowInterstitial(int level) const { return level >= LevelPassToShowInterstitial; }
    void ShowAppOpenAds();
    void DelayShowAppOpenAds();
    void RequestAppOpenAds();
    bool IsAppOpenAdsLoaded() const;
    void RequestBannerAds();
    void DestroyBanner();
    bool CanShowBannerAd() const;
    void ShowBannerAds();
    void HideBannerAds();
    void ShowCollapsibleBannerAds(Callback close = nullptr);
    void HideCollapsibleBannerAds();
    void DestroyCollapsibleBanner();
    bool IsCollapsibleBannerLoaded() const;
    bool IsCollapsibleBannerShowing() const;
    bool IsCollapsibleBannerExpended() const;
    void ShowMRecAds();
    void HideMRecAds();
    bool IsMRecShowing() const;
    bool CanShowMRecAd() const;
    void ShowConsentForm();
    void SetRemoveAds(bool isRemove);

    // For the kit's own parts.
    void MarkShowingAds(bool isShowing);
    bool IsShowingAds() const;
    void OnAdRevenuePaidEvent(const ImpressionData& impression);
    SDK::AdsConfig* GetAdsConfig(SDK::AdsType type);
    SDK::AdsConfig* BannerAdsConfig() { return GetAdsConfig(SDK::AdsType::BANNER); }
    SDK::AdsConfig* CollapsibleBannerAdsConfig() { return GetAdsConfig(SDK::AdsType::COLLAPSIBLE_BANNER); }
    SDK::AdsConfig* InterstitialAdsConfig() { return GetAdsConfig(SDK::AdsType::INTERSTITIAL); }
    SDK::AdsConfig* RewardVideoAdsConfig() { return GetAdsConfig(SDK::AdsType::REWARDED); }
    SDK::AdsConfig* MRecAdsConfig() { return GetAdsConfig(SDK::AdsType::MREC); }
    SDK::AdsConfig* AppOpenAdsConfig() { return GetAdsConfig(SDK::AdsType::APP_OPEN); }
    SDK::AdsMediationController* GetAdsMediationController(SDK::AdsMediationType type) const;
    SDK::AdsMediationController* GetSelectedMediation(SDK::AdsType type);
    bool IsAdTypeEnabled(SDK::AdsType type);
    SDK::UnitAdManager* GetUnitAdManager(SDK::AdsType type) const;
    host::CoroutineHandle ShowLoadingPanel();
    void CloseLoadingPanel();
    void UpdateRemoteConfigs();
    std::vector<SDK::AdsType> BuildMediationInitOrder();

    // The derivation step: the scene data the facade starts from (the six configs, the main
    // network, the AdMob controller's unit-id lists and banner settings, the managers' switches),
    // derived from a setup record. Running it again gives the same state.
    void UpdateAdsMediationConfig(const quintet::SDKSetup& setup);
    // The same from the facade's own record.
    void UpdateAdsMediationConfig();
    // The AdMob controller's part of the step; nothing when the ADMOB controller is not one.
    void UpdateAdmobMediation();
    // The other networks' controllers serve nothing, so their part of the step is empty.
    void UpdateMaxMediation() {}
    void UpdateIronSourceMediation() {}

    bool IsActiveAdImpressionTracking() const { return SDKSetup.IsActiveAdImpressionTracking; }
    bool IsActiveCustomAdImpressionEvent() const {
        return SDKSetup.IsActiveCustomAdImpressionTracking && !SDKSetup.CustomAdImpressionEventName.empty();
    }
    const std::string& AdsImpressionEventName() const { return SDKSetup.CustomAdImpressionEventName; }

    bool IsForeground() const { return _isForeground; }
    bool HasFocus() const { return _lastFocused; }

protected:
    void AwakeSingleton() override;

private:
    host::Coroutine Init();
    void InitConfig();
    void SetupUnitAdManager();
    void GiveChecks(SDK::UnitAdManager& manager, bool fullScreen);
    host::Coroutine InitAdsMediation();
    void InitAds();
    void EnqueueAdInit(SDK::AdsType type);
    void InitResumeAdManager();
    host::Coroutine DrainAdInitQueue();
    host::Coroutine InitAdType(SDK::AdsType type);
    host::Coroutine DeliverRemoteConfigs();
    host::Coroutine ReadyAfterShowing();
    host::Coroutine EvaluateLifecycle();
    host::Coroutine DelayedAppOpen();
    host::Coroutine LoadingPanel();
    void RestartLifecycleEvaluation();
    void OnEnterBackground();
    void OnEnterForeground();
    void PauseManagers(bool paused);
    host::Coroutine WaitBetweenInits();

    bool _lastPaused = false;
    bool _lastFocused = true;
    bool _isForeground = true;
    host::CoroutineHandle _lifecycleCo;
};

}  // namespace quintet::SDK
