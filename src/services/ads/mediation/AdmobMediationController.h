/*
 * Declares the controller that carries ad calls to the advertising SDK and brings the SDK's events
 * back into the game. The formats share one shape: an Init method takes the callbacks, Request
 * asks for an ad, Show presents it and an Is...Loaded method reports on it. Events return through
 * OnGameThread, which turns an SDK callback into a queued step that receives the controller and
 * copies of the event's data. The SDK objects live in shared pointers on the controller, and the
 * private On... methods are the steps that handle results.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "host/object/Ref.h"
#include "platform/AdsSdk.h"
#include "platform/ConsentService.h"
#include "services/ads/mediation/AdmobAdSetup.h"
#include "services/ads/mediation/AdsMediationController.h"
#include "services/common/GameThread.h"

namespace quintet::SDK {

// The controller that serves every ad, through the advertising SDK and its consent service.
// Every handler it gives the SDK only copies the event's data and queues the work on the
// message bus's next-frame queue, so the unit managers' handlers run on the game thread.
class AdmobMediationController : public AdsMediationController {
public:
    // Configuration of the scene object.
    AdmobAdSetup m_AdmobAdSetup;
    platform::AdPosition m_BannerPosition = platform::AdPosition::Top;
    bool IsBannerShowingOnStart = false;
    platform::AdPosition m_CollapsibleBannerPosition = platform::AdPosition::Top;
    bool IsCollapsibleBannerShowingOnStart = false;
    platform::AdPosition m_MRecPosition = platform::AdPosition::Top;

    // The live SDK objects, one per format at most.
    std::shared_ptr<platform::FullScreenAd> InterstitialAds;
    std::shared_ptr<platform::FullScreenAd> RewardVideoAds;
    std::shared_ptr<platform::BannerView> MRecAds;
    std::shared_ptr<platform::FullScreenAd> AppOpenAd;
    bool IsWatchSuccess = false;
    std::shared_ptr<platform::BannerView> BannerViewAds;
    std::shared_ptr<platform::BannerView> CollapsibleBanner;

    // The SDK's one-time initialisation, shared by every controller of the live Engine:
    // no value (not started), false (under way), true (done).
    static std::optional<bool> isInitialized();

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void Init() override;
    void ShowConsentFormAgain();

    // All seven callbacks have the same type, so the compiler accepts them in any order; a swapped
    // pair would only show up as the wrong event firing.
    void InitBannerAds(Callback loadedSuccess, Callback loadedFail, Callback collapsed, Callback expanded,
                       Callback displayed, Callback displayedFailed, Callback clicked) override;
    void RequestBannerAds() override;
    void ShowBannerAds() override;
    void HideBannerAds() override;
    void DestroyBannerAds() override;
    // True as soon as a view object is held and false once the pointer is reset; it does not ask
    // the view whether an ad has filled it.
    bool IsBannerLoaded() override { return BannerViewAds != nullptr; }

    void InitCollapsibleBannerAds(Callback loadedSuccess, Callback loadedFail, Callback collapsed, Callback expanded,
                                  Callback destroyed, Callback hide) override;
    void RequestCollapsibleBannerAds(bool isOpenOnStart) override;
    void RefreshCollapsibleBannerAds() override;
    void ShowCollapsibleBannerAds() override;
    void HideCollapsibleBannerAds() override;
    void DestroyCollapsibleBannerAds() override;
    bool IsCollapsibleBannerLoaded() override { return CollapsibleBanner != nullptr; }

    void InitInterstitialAd(Callback adClosed, Callback adLoadSuccess, Callback adLoadFailed, Callback adShowSuccess,
                            Callback adShowFail) override;
    void ShowInterstitialAd() override;
    void RequestInterstitialAd() override;
    bool IsInterstitialLoaded() override;

    void InitRewardVideoAd(Callback videoSuccess, std::function<void(bool)> videoClosed, Callback videoLoadSuccess,
                           Callback videoLoadFailed, Callback videoStart) override;
    void RequestRewardVideoAd() override;
    void ShowRewardVideoAd() override;
    bool IsRewardVideoLoaded() override;

    void InitRMecAds(Callback adLoaded, Callback adLoadFailed, Callback adClicked, Callback adExpanded,
                     Callback adCollapsed) override;
    void RequestMRecAds() override;
    void ShowMRecAds() override;
    void HideMRecAds() override;
    bool IsMRecLoaded() override { return MRecAds != nullptr; }

    void InitAppOpenAds(Callback adLoaded, Callback adLoadFailed, Callback adClosed, Callback adDisplayed,
                        Callback adFailedToDisplay) override;
    void ShowAppOpenAds() override;
    void RequestAppOpenAds() override;
    bool IsAppOpenAdsLoaded() override;

    bool IsActiveAdsType(AdsType adsType) override;
    // AdsConfig copies this value when the controller is registered and compares it when looking a
    // controller up by type.
    AdsMediationType GetAdsMediationType() const override { return AdsMediationType::ADMOB; }

    // The impression record of one paid event.
    static ImpressionData MakeImpression(const std::string& format, const platform::AdValue& value,
                                         const std::optional<platform::ResponseInfo>& response);

private:
    // A handler for the SDK: it copies its arguments and queues step(controller, arguments...)
    // for the game thread; a controller gone by then is skipped.
    template <class Step>
    auto OnGameThread(Step step) {
        // The handler holds a Ref instead of this because the SDK may call it after the controller
        // is destroyed, when a plain pointer would dangle.
        return [self = host::Ref<AdmobMediationController>(*this), step](auto... args) {
            // The arguments are captured by value a second time because the handler's own
            // parameters end when it returns, before the queued work runs. A shared_ptr among them
            // therefore keeps its ad alive until the step has run. The closure is not mutable, so
            // step sees the arguments as const and must take them by value or const reference.
            EventManager::AddEventNextFrame([self, step, args...]() {
                // The Ref is resolved when the work runs, not when it is queued, so a controller
                // destroyed between the two is noticed and the event is dropped.
                if (AdmobMediationController* live = self.Get()) {
                    live->m_GameThread.Check();
                    // The controller is passed in, so a step needs no captured this, which would
                    // bypass the check above. An event with an ad and an error becomes step(*live,
                    // ad, error).
                    step(*live, args...);
                }
            });
        };
    }
    // The ad is taken as a weak_ptr because a handler stored in the ad that owned it would form a
    // cycle and never let it be freed. The lock can fail once the ad is released.
    std::function<void(platform::AdValue)> PaidHandler(std::string format, std::weak_ptr<platform::FullScreenAd> ad);
    std::function<void(platform::AdValue)> PaidHandler(std::string format, std::weak_ptr<platform::BannerView> view);
    // The response is optional, so a paid event can still be recorded when no response info is at
    // hand.
    void OnPaid(const std::string& format, const platform::AdValue& value,
                const std::optional<platform::ResponseInfo>& response);

    void SetRequestConfigurationOnce();
    void InitializeSdk();
    void OnConsentUpdated(const std::optional<platform::FormError>& error);
    void OnConsentFormDismissed(const std::optional<platform::FormError>& error);
    void OnInitialized(const std::optional<platform::InitializationStatus>& status);

    // Both the ad pointer and the error can be empty by type, so neither may be dereferenced
    // untested.
    void OnInterstitialLoaded(const std::shared_ptr<platform::FullScreenAd>& ad,
                              const std::optional<platform::AdError>& error);
    void OnRewardedLoaded(const std::shared_ptr<platform::FullScreenAd>& ad, const std::optional<platform::AdError>& error,
                          bool movedOn);
    void OnAppOpenLoaded(const std::shared_ptr<platform::FullScreenAd>& ad,
                         const std::optional<platform::AdError>& error);
    void CreateCollapsibleBanner(platform::AdRequest request);

    GameThread m_GameThread;
    // Both service pointers are null until assigned, so code that reaches the SDK or the consent
    // service has to run after that.
    platform::AdsSdk* m_Sdk = nullptr;
    platform::ConsentService* m_Consent = nullptr;
    // Kept per controller, unlike the static isInitialized() state, so a new controller starts
    // again from false.
    bool m_RequestConfigured = false;
};

}  // namespace quintet::SDK
