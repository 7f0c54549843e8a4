/*
 * Keeps the handlers that ad units hand over, one record per ad format, in public fields of the
 * controller. Each registration method replaces the format's whole record and then moves the given
 * callbacks in, so registering again drops what was set before. Nothing is requested, shown or
 * invoked here: the handlers wait in their records for the code that serves the ads.
 */
#include "services/ads/mediation/AdsMediationController.h"

#include <utility>

namespace quintet::SDK {

// Goes no further than IsIniting. A subclass that completes its set-up has to move Status on to
// Inited or FailedToInit itself.
void AdsMediationController::Init() { Status = MediationStatus::IsIniting; }

void AdsMediationController::InitBannerAds(Callback loadedSuccess, Callback loadedFail, Callback collapsed,
                                           Callback expanded, Callback displayed, Callback displayedFailed,
                                           Callback clicked) {
    // Starting from an empty record keeps handlers of an earlier registration from surviving in
    // fields that are not assigned below.
    BannerCallbacks = Struct::BannerCallbacks{};
    BannerCallbacks.LoadedSuccess = std::move(loadedSuccess);
    BannerCallbacks.LoadedFail = std::move(loadedFail);
    BannerCallbacks.Collapsed = std::move(collapsed);
    BannerCallbacks.Expanded = std::move(expanded);
    BannerCallbacks.Displayed = std::move(displayed);
    BannerCallbacks.DisplayedFail = std::move(displayedFailed);
    BannerCallbacks.Clicked = std::move(clicked);
}

void AdsMediationController::InitCollapsibleBannerAds(Callback loadedSuccess, Callback loadedFail, Callback collapsed,
                                                      Callback expanded, Callback destroyed, Callback hide) {
    CollapsibleCallbacks = Struct::CollapsibleBannerCallbacks{};
    CollapsibleCallbacks.LoadedSuccess = std::move(loadedSuccess);
    CollapsibleCallbacks.LoadedFail = std::move(loadedFail);
    CollapsibleCallbacks.Collapsed = std::move(collapsed);
    CollapsibleCallbacks.Expanded = std::move(expanded);
    CollapsibleCallbacks.Destroyed = std::move(destroyed);
    CollapsibleCallbacks.Hided = std::move(hide);
}

void AdsMediationController::InitInterstitialAd(Callback adClosed, Callback adLoadSuccess, Callback adLoadFailed,
                                                Callback adShowSuccess, Callback adShowFail) {
    InterstitialCallbacks = Struct::InterstitialCallbacks{};
    // The record's Closed takes a bool but adClosed takes nothing, so a wrapper drops the
    // argument. The wrapper is non-empty even when no handler was given, hence the test inside it;
    // testing Closed itself does not tell whether there is a handler.
    InterstitialCallbacks.Closed = [adClosed = std::move(adClosed)](bool) {
        if (adClosed) adClosed();
    };
    InterstitialCallbacks.LoadedSuccess = std::move(adLoadSuccess);
    InterstitialCallbacks.LoadedFail = std::move(adLoadFailed);
    InterstitialCallbacks.Displayed = std::move(adShowSuccess);
    InterstitialCallbacks.DisplayedFail = std::move(adShowFail);
}

void AdsMediationController::InitRewardVideoAd(Callback videoSuccess, std::function<void(bool)> videoClosed,
                                               Callback videoLoadSuccess, Callback videoLoadFailed,
                                               Callback videoStart) {
    RewardedVideoCallbacks = Struct::RewardedVideoCallbacks{};
    RewardedVideoCallbacks.Completed = std::move(videoSuccess);
    // Stored without a wrapper, since this handler already takes the bool that the record passes.
    RewardedVideoCallbacks.Closed = std::move(videoClosed);
    RewardedVideoCallbacks.LoadedSuccess = std::move(videoLoadSuccess);
    // A video that fails to show is reported to the unit as a failed load.
    RewardedVideoCallbacks.LoadedFail = videoLoadFailed;
    // The copy into LoadedFail has to come before this move, because a moved-from videoLoadFailed
    // may no longer hold the handler.
    RewardedVideoCallbacks.DisplayedFailed = std::move(videoLoadFailed);
    RewardedVideoCallbacks.Displayed = std::move(videoStart);
}

void AdsMediationController::InitRMecAds(Callback adLoaded, Callback adLoadFailed, Callback adClicked,
                                         Callback adExpanded, Callback adCollapsed) {
    MRecCallbacks = Struct::MRecCallbacks{};
    MRecCallbacks.LoadedSuccess = std::move(adLoaded);
    MRecCallbacks.LoadedFail = std::move(adLoadFailed);
    MRecCallbacks.Clicked = std::move(adClicked);
    MRecCallbacks.Expanded = std::move(adExpanded);
    MRecCallbacks.Collapsed = std::move(adCollapsed);
}

void AdsMediationController::InitAppOpenAds(Callback adLoaded, Callback adLoadFailed, Callback adClosed,
                                            Callback adDisplayed, Callback adFailedToDisplay) {
    AppOpenAdCallbacks = Struct::AppOpenAdCallbacks{};
    AppOpenAdCallbacks.LoadedSuccess = std::move(adLoaded);
    AppOpenAdCallbacks.LoadedFail = std::move(adLoadFailed);
    // Wrapped as for interstitials: the bool is dropped and a missing handler makes the call do
    // nothing.
    AppOpenAdCallbacks.Closed = [adClosed = std::move(adClosed)](bool) {
        if (adClosed) adClosed();
    };
    AppOpenAdCallbacks.Displayed = std::move(adDisplayed);
    AppOpenAdCallbacks.DisplayedFail = std::move(adFailedToDisplay);
}

}  // namespace quintet::SDK
