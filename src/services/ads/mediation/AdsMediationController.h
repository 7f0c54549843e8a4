/*
 * Defines what the rest of the ads code may ask of an ad network: per format, a handler record, a
 * method that fills it, and operations to request, show or query ads. The default operations do
 * nothing and the load queries answer false, so a subclass overrides just the formats it serves. A
 * subclass that overrides a registration method must call the base or fill the record itself.
 */
#pragma once

#include <functional>

#include "host/object/Component.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/CallbackRecords.h"
#include "services/ads/ImpressionData.h"

namespace quintet::SDK {

// The one place that talks to an advertising network. Unit managers hand it their handlers
// once and then ask it to request, show, hide or destroy ads. The base serves no ads.
class AdsMediationController : public host::Component {
public:
    // The base sets NotInited at construction and IsIniting in Init; the two outcomes are left to
    // subclasses.
    enum class MediationStatus { NotInited = 0, IsIniting = 1, Inited = 2, FailedToInit = 3 };
    using Callback = Struct::Callback;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

    // The type set on the scene object; expected to equal GetAdsMediationType().
    AdsMediationType MediationTypeOnScene = AdsMediationType::NONE;
    // Empty until assigned, so it must be tested before use: calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(ImpressionData)> AdRevenuePaidCallback;
    MediationStatus Status = MediationStatus::NotInited;
    bool IsActiveConsent = false;
    // Inside the class this name means the field and hides the type of the same name, which is why
    // the type is written with Struct:: in front.
    Struct::BannerCallbacks BannerCallbacks;
    Struct::CollapsibleBannerCallbacks CollapsibleCallbacks;
    Struct::InterstitialCallbacks InterstitialCallbacks;
    Struct::RewardedVideoCallbacks RewardedVideoCallbacks;
    Struct::MRecCallbacks MRecCallbacks;
    Struct::AppOpenAdCallbacks AppOpenAdCallbacks;

    virtual void Init();

    // The handlers share one type, so a swapped pair still compiles. The order also differs
    // between formats: banners take the loaded handler first, interstitials the closed one.
    virtual void InitBannerAds(Callback loadedSuccess, Callback loadedFail, Callback collapsed, Callback expanded,
                               Callback displayed, Callback displayedFailed, Callback clicked);
    virtual void RequestBannerAds() {}
    virtual void ShowBannerAds() {}
    virtual void HideBannerAds() {}
    virtual void CreateBannerAds() {}
    virtual void DestroyBannerAds() {}
    virtual bool IsBannerLoaded() { return false; }

    virtual void InitCollapsibleBannerAds(Callback loadedSuccess, Callback loadedFail, Callback collapsed,
                                          Callback expanded, Callback destroyed, Callback hide);
    virtual void RequestCollapsibleBannerAds(bool /*isOpenOnStart*/) {}
    virtual void RefreshCollapsibleBannerAds() {}
    virtual void ShowCollapsibleBannerAds() {}
    virtual void HideCollapsibleBannerAds() {}
    virtual void DestroyCollapsibleBannerAds() {}
    virtual bool IsCollapsibleBannerLoaded() { return false; }

    virtual void InitInterstitialAd(Callback adClosed, Callback adLoadSuccess, Callback adLoadFailed,
                                    Callback adShowSuccess, Callback adShowFail);
    virtual void ShowInterstitialAd() {}
    virtual void RequestInterstitialAd() {}
    virtual bool IsInterstitialLoaded() { return false; }

    // Here the closed handler takes a bool, unlike those for interstitial and app-open ads.
    virtual void InitRewardVideoAd(Callback videoSuccess, std::function<void(bool)> videoClosed,
                                   Callback videoLoadSuccess, Callback videoLoadFailed, Callback videoStart);
    virtual void RequestRewardVideoAd() {}
    virtual void ShowRewardVideoAd() {}
    virtual bool IsRewardVideoLoaded() { return false; }

    virtual void InitRMecAds(Callback adLoaded, Callback adLoadFailed, Callback adClicked, Callback adExpanded,
                             Callback adCollapsed);
    virtual void RequestMRecAds() {}
    virtual void ShowMRecAds() {}
    virtual void HideMRecAds() {}
    virtual bool IsMRecLoaded() { return false; }

    virtual void InitAppOpenAds(Callback adLoaded, Callback adLoadFailed, Callback adClosed, Callback adDisplayed,
                                Callback adFailedToDisplay);
    virtual void ShowAppOpenAds() {}
    virtual void RequestAppOpenAds() {}
    virtual bool IsAppOpenAdsLoaded() { return false; }

    // The format is ignored: after SetIsActive(true), BANNER and REWARDED both answer true unless
    // a subclass decides per format.
    virtual bool IsActiveAdsType(AdsType /*adsType*/) { return IsActive(); }
    virtual AdsMediationType GetAdsMediationType() const = 0;

private:
    bool isActive = false;
};

// A network that serves nothing: it only names its type.
class MaxMediationController : public AdsMediationController {
public:
    AdsMediationType GetAdsMediationType() const override { return AdsMediationType::MAX; }
};

}  // namespace quintet::SDK

namespace quintet {

// Overrides nothing but the type, so Init leaves it at IsIniting and its load queries stay false.
// It lives in quintet, whereas MaxMediationController lives in quintet::SDK.
class IronSourceMediationController : public SDK::AdsMediationController {
public:
    SDK::AdsMediationType GetAdsMediationType() const override { return SDK::AdsMediationType::IRONSOURCE; }
};

}  // namespace quintet
