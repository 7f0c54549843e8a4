/*
 * Drives Google Mobile Ads for six formats. Start-up runs through consent, when that is active, to
 * an SDK initialisation whose progress is kept in the Engine. For the full-screen formats a
 * request reads an id from its list, the answer comes back through OnGameThread, and the load
 * handler keeps the ad, wires its events and raises the callbacks registered at init. The banner
 * formats create a view, set its events and then load it. Awake must come first, since the service
 * pointers it fills are used without a null check.
 */
#include "services/ads/mediation/AdmobMediationController.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "services/ads/DebugAds.h"
#include "services/common/PlatformServices.h"
#include "services/ads/mediation/UUID.h"

namespace quintet::SDK {

namespace {

// The SDK's initialisation lasts for the run; the Engine stands for the run, so each test
// starts with none.
struct AdmobSharedState {
    // Empty means not started or failed, false means started and still waiting for the answer,
    // true means complete.
    std::optional<bool> isInitialized;
};

AdmobSharedState& Shared() { return host::Engine::Current().Local<AdmobSharedState>(); }

const char* const kKeyword = "zephyl-admob-sample";

platform::AdRequest KeywordRequest() { return platform::AdRequest{{kKeyword}, {}}; }

std::string ErrorText(const std::optional<platform::AdError>& error) {
    // A load can end with neither an ad nor an error, so the log line needs a text of its own.
    return error ? error->message : std::string("no ad");
}

using Struct::Raise;

}  // namespace

std::optional<bool> AdmobMediationController::isInitialized() {
    // May be asked when no Engine exists; FindLocal then also allows for a state that was never
    // created, and both cases answer empty.
    if (!host::Engine::HasCurrent()) return std::nullopt;
    const AdmobSharedState* state = host::Engine::Current().FindLocal<AdmobSharedState>();
    return state ? state->isInitialized : std::nullopt;
}

void AdmobMediationController::Awake() {
    m_GameThread = GameThread();
    PlatformServices& services = PlatformServices::Current();
    // These pointers are borrowed from the platform services; the controller does not delete them.
    m_Sdk = &services.ads();
    m_Consent = &services.consent();
}

void AdmobMediationController::Start() { SetRequestConfigurationOnce(); }

void AdmobMediationController::SetRequestConfigurationOnce() {
    // Start and Init both come here and whichever runs first does the work. Test device ids
    // changed in the setup after that are not sent.
    if (m_RequestConfigured) return;
    m_RequestConfigured = true;
    m_Sdk->SetRequestConfiguration(platform::RequestConfiguration{m_AdmobAdSetup.testDeviceIds});
}

void AdmobMediationController::OnApplicationQuit() {
    if (InterstitialAds) InterstitialAds->Destroy();
}

void AdmobMediationController::OnDestroy() {
    // Nothing the SDK still holds may raise events for a controller that is gone.
    for (auto* ad : {&InterstitialAds, &RewardVideoAds, &AppOpenAd}) {
        if (*ad) (*ad)->Destroy();
        ad->reset();
    }
    for (auto* view : {&BannerViewAds, &CollapsibleBanner, &MRecAds}) {
        if (*view) (*view)->Destroy();
        view->reset();
    }
}

// ---- start-up and consent ----

void AdmobMediationController::Init() {
    m_GameThread.Check();
    // A repeated Init is ignored once Status has left NotInited.
    if (Status != MediationStatus::NotInited) return;
    AdsMediationController::Init();
    // Sent before either path to initialisation, so the test devices are known to the SDK by the
    // time ads are requested.
    SetRequestConfigurationOnce();
    if (!IsActiveConsent) {
        InitializeSdk();
        return;
    }
    platform::ConsentRequestParameters parameters;
    parameters.debugSettings.geography = platform::DebugGeography::EEA;
    parameters.debugSettings.testDeviceHashedIds = m_AdmobAdSetup.testDeviceHashedIds;
    // Consent is a chain of answers: the update leads to OnConsentUpdated, that to the form, and
    // its dismissal to InitializeSdk.
    m_Consent->Update(std::move(parameters),
                      OnGameThread([](AdmobMediationController& self, std::optional<platform::FormError> error) {
                          self.OnConsentUpdated(error);
                      }));
}

void AdmobMediationController::OnConsentUpdated(const std::optional<platform::FormError>& error) {
    if (error) {
        DebugAds::LogError(error->message);
        // An error ends the chain, so this pass does not reach InitializeSdk.
        return;
    }
    m_Consent->LoadAndShowConsentFormIfRequired(
        OnGameThread([](AdmobMediationController& self, std::optional<platform::FormError> formError) {
            self.OnConsentFormDismissed(formError);
        }));
}

void AdmobMediationController::OnConsentFormDismissed(const std::optional<platform::FormError>& error) {
    if (error) {
        DebugAds::LogError(error->message);
        return;
    }
    // A dismissed form is not enough by itself; the SDK starts only if the consent service now
    // permits ad requests.
    if (m_Consent->CanRequestAds()) InitializeSdk();
}

void AdmobMediationController::InitializeSdk() {
    AdmobSharedState& shared = Shared();
    // Tests for a value, not for true: false means an initialisation is already running, and it
    // must not be started a second time.
    if (shared.isInitialized.has_value()) return;
    // Set before the call, so that a second caller is turned away while the answer is outstanding.
    shared.isInitialized = false;
    m_Sdk->Initialize(OnGameThread([](AdmobMediationController& self, std::optional<platform::InitializationStatus> status) {
        self.OnInitialized(status);
    }));
}

void AdmobMediationController::OnInitialized(const std::optional<platform::InitializationStatus>& status) {
    AdmobSharedState& shared = Shared();
    if (!status) {
        host::Log::Error("Google Mobile Ads initialization failed.");
        // Back to empty, not false, so that a later InitializeSdk passes its guard and can try
        // again.
        shared.isInitialized.reset();
        return;
    }
    for (const auto& [name, adapter] : status->adapters) {
        // An adapter that is not ready is only logged; it does not keep the SDK from counting as
        // initialised.
        if (adapter.state == platform::AdapterStatus::State::NotReady) {
            host::Log::Info("Adapter: " + name + " not ready.");
        } else {
            host::Log::Info("Adapter: " + name + " is initialized.");
        }
    }
    host::Log::Info("Google Mobile Ads initialization complete.");
    Status = MediationStatus::Inited;
    shared.isInitialized = true;
}

void AdmobMediationController::ShowConsentFormAgain() {
    // Loads the form and, in the answer, shows it. This path logs the outcome and does not start
    // the SDK.
    m_Consent->LoadConsentForm(OnGameThread([](AdmobMediationController& self,
                                               std::shared_ptr<platform::ConsentForm> form,
                                               std::optional<platform::FormError> error) {
        if (error || !form) {
            // The form can be missing without an error, hence the fallback text.
            DebugAds::LogError("Lỗi load CMP: " + (error ? error->message : std::string("no form")));
            return;
        }
        form->Show(self.OnGameThread([](AdmobMediationController&, std::optional<platform::FormError> showError) {
            if (showError) {
                DebugAds::LogError("Lỗi hiển thị CMP: " + showError->message);
            } else {
                DebugAds::Log("User đã cập nhật consent.");
            }
        }));
    }));
}

// ---- paid events ----

ImpressionData AdmobMediationController::MakeImpression(const std::string& format, const platform::AdValue& value,
                                                        const std::optional<platform::ResponseInfo>& response) {
    ImpressionData impression;
    impression.ad_mediation = AdsMediationType::ADMOB;
    // Without a response or a loaded adapter the source fields keep their defaults, while format
    // and revenue are still filled in.
    if (response && response->loadedAdapter) {
        const platform::AdapterResponseInfo& adapter = *response->loadedAdapter;
        impression.ad_sourceID = adapter.adSourceId;
        impression.ad_source = adapter.adSourceName;
        impression.ad_unit_name = adapter.adSourceInstanceId.value_or("");
    }
    impression.ad_format = format;
    // The format is upper-cased in place, "app_open_ad" becoming "APP_OPEN_AD". The lambda takes
    // unsigned char because std::toupper is undefined for negative values.
    std::transform(impression.ad_format.begin(), impression.ad_format.end(), impression.ad_format.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The SDK reports millionths of a currency unit: 2500 micros become 0.0025.
    impression.ad_revenue = static_cast<double>(value.valueMicros) / 1000000.0;
    impression.ad_currency = "USD";
    return impression;
}

// The ad is held weakly because this handler goes into the ad's own events, where a shared pointer
// could keep the ad alive through itself. The overload is chosen by the pointer type, full-screen
// ad or banner view.
std::function<void(platform::AdValue)> AdmobMediationController::PaidHandler(std::string format,
                                                                             std::weak_ptr<platform::FullScreenAd> ad) {
    auto queue = OnGameThread([](AdmobMediationController& self, std::string fmt, platform::AdValue value,
                                 std::optional<platform::ResponseInfo> response) { self.OnPaid(fmt, value, response); });
    return [queue, format = std::move(format), ad = std::move(ad)](platform::AdValue value) {
        const auto live = ad.lock();
        // The response info is read as the event arrives and travels with the queued call, so
        // destroying the ad before the game thread runs OnPaid does not lose the source.
        queue(format, value, live ? live->GetResponseInfo() : std::nullopt);
    };
}

std::function<void(platform::AdValue)> AdmobMediationController::PaidHandler(std::string format,
                                                                             std::weak_ptr<platform::BannerView> view) {
    auto queue = OnGameThread([](AdmobMediationController& self, std::string fmt, platform::AdValue value,
                                 std::optional<platform::ResponseInfo> response) { self.OnPaid(fmt, value, response); });
    return [queue, format = std::move(format), view = std::move(view)](platform::AdValue value) {
        const auto live = view.lock();
        // A view that is already gone still reports its revenue, just without source details.
        queue(format, value, live ? live->GetResponseInfo() : std::nullopt);
    };
}

void AdmobMediationController::OnPaid(const std::string& format, const platform::AdValue& value,
                                      const std::optional<platform::ResponseInfo>& response) {
    ImpressionData impression = MakeImpression(format, value, response);
    DebugAds::Log("Admob Paid AdSourceId: " + impression.ad_sourceID + " AdSourceName: " + impression.ad_source +
                  " AdSourceInstanceId: " + impression.ad_unit_name + " Format: " + impression.ad_format +
                  " Value: " + std::to_string(value.valueMicros) + " " + value.currencyCode);
    if (AdRevenuePaidCallback) AdRevenuePaidCallback(std::move(impression));
}

// ---- interstitial ----

void AdmobMediationController::InitInterstitialAd(Callback adClosed, Callback adLoadSuccess, Callback adLoadFailed,
                                                  Callback adShowSuccess, Callback adShowFail) {
    AdsMediationController::InitInterstitialAd(std::move(adClosed), std::move(adLoadSuccess), std::move(adLoadFailed),
                                               std::move(adShowSuccess), std::move(adShowFail));
}

void AdmobMediationController::RequestInterstitialAd() {
    m_GameThread.Check();
    // The held ad is released before the new load, so IsInterstitialLoaded answers false until the
    // answer arrives, even if that load fails.
    if (InterstitialAds) {
        InterstitialAds->Destroy();
        InterstitialAds.reset();
    }
    m_Sdk->LoadInterstitial(m_AdmobAdSetup.interstitialAdUnitID.ID(), KeywordRequest(),
                            OnGameThread([](AdmobMediationController& self, std::shared_ptr<platform::FullScreenAd> ad,
                                            std::optional<platform::AdError> error) {
                                self.OnInterstitialLoaded(ad, error);
                            }));
}

void AdmobMediationController::OnInterstitialLoaded(const std::shared_ptr<platform::FullScreenAd>& ad,
                                                    const std::optional<platform::AdError>& error) {
    if (!ad || error) {
        DebugAds::LogError("interstitial ad failed to load an ad with error : " + ErrorText(error));
        Raise(InterstitialCallbacks.LoadedFail);
        // The next request tries the following id. With ids a and b, a failure of a moves to b,
        // and a success there returns the cursor to a through Refresh.
        m_AdmobAdSetup.interstitialAdUnitID.ChangeID();
        return;
    }
    // Two loads can overlap, in which case the later ad replaces the earlier one. The comparison
    // keeps the ad just delivered from being destroyed.
    if (InterstitialAds && InterstitialAds != ad) InterstitialAds->Destroy();
    InterstitialAds = ad;
    platform::AdEvents events;
    events.closed = OnGameThread([](AdmobMediationController& self) { Raise(self.InterstitialCallbacks.Closed, true); });
    events.opened = OnGameThread([](AdmobMediationController& self) { Raise(self.InterstitialCallbacks.Displayed); });
    events.failedToShow = OnGameThread([](AdmobMediationController& self, platform::AdError) {
        Raise(self.InterstitialCallbacks.DisplayedFail);
    });
    events.paid = PaidHandler("interstitial", ad);
    // Events are set before LoadedSuccess is raised, so a handler that shows the ad at once does
    // not miss its opened or closed event.
    ad->SetEvents(std::move(events));
    Raise(InterstitialCallbacks.LoadedSuccess);
    m_AdmobAdSetup.interstitialAdUnitID.Refresh();
}

void AdmobMediationController::ShowInterstitialAd() {
    // Without a showable ad this does nothing and raises no failure; callers check
    // IsInterstitialLoaded first if they need to know.
    if (InterstitialAds && InterstitialAds->CanShowAd()) InterstitialAds->Show();
}

bool AdmobMediationController::IsInterstitialLoaded() { return InterstitialAds && InterstitialAds->CanShowAd(); }

// ---- rewarded ----

void AdmobMediationController::InitRewardVideoAd(Callback videoSuccess, std::function<void(bool)> videoClosed,
                                                 Callback videoLoadSuccess, Callback videoLoadFailed,
                                                 Callback videoStart) {
    AdsMediationController::InitRewardVideoAd(std::move(videoSuccess), std::move(videoClosed),
                                              std::move(videoLoadSuccess), std::move(videoLoadFailed),
                                              std::move(videoStart));
}

void AdmobMediationController::RequestRewardVideoAd() {
    m_GameThread.Check();
    if (RewardVideoAds) {
        RewardVideoAds->Destroy();
        RewardVideoAds.reset();
    }
    const std::string unitId = m_AdmobAdSetup.rewardedAdUnitID.ID();
    // An empty id cannot load; move on so that the next request tries the next one. Its
    // failure then must not move on again, or the id after it would never be tried.
    const bool movedOn = unitId.empty();
    // With ids "", b and c, this request sends "" and moves the cursor to 1. Its failure leaves
    // the cursor there, so the next request sends b; a second move would have gone straight to c.
    if (movedOn) m_AdmobAdSetup.rewardedAdUnitID.ChangeID();
    m_Sdk->LoadRewarded(unitId, platform::AdRequest{},
                        OnGameThread([movedOn](AdmobMediationController& self, std::shared_ptr<platform::FullScreenAd> ad,
                                               std::optional<platform::AdError> error) {
                            self.OnRewardedLoaded(ad, error, movedOn);
                        }));
}

void AdmobMediationController::OnRewardedLoaded(const std::shared_ptr<platform::FullScreenAd>& ad,
                                                const std::optional<platform::AdError>& error, bool movedOn) {
    if (!ad || error) {
        DebugAds::LogError("Rewarded ad failed to load an ad with error : " + ErrorText(error));
        Raise(RewardedVideoCallbacks.LoadedFail);
        // When the request has not moved on, the failed id is left behind here, and after the last
        // id the cursor returns to the first.
        if (!movedOn) m_AdmobAdSetup.rewardedAdUnitID.ChangeID();
        return;
    }
    if (RewardVideoAds && RewardVideoAds != ad) RewardVideoAds->Destroy();
    RewardVideoAds = ad;
    platform::AdEvents events;
    events.opened = OnGameThread([](AdmobMediationController&) { DebugAds::Log("Opened video success"); });
    events.failedToShow = OnGameThread([](AdmobMediationController& self, platform::AdError) {
        Raise(self.RewardedVideoCallbacks.DisplayedFailed);
    });
    // Already one bus drain after the SDK's event: the reward, queued first, runs first.
    events.closed = OnGameThread([](AdmobMediationController& self) {
        Raise(self.RewardedVideoCallbacks.Closed, self.IsWatchSuccess);
    });
    events.paid = PaidHandler("rewarded", ad);
    ad->SetEvents(std::move(events));
    Raise(RewardedVideoCallbacks.LoadedSuccess);
    m_AdmobAdSetup.rewardedAdUnitID.Refresh();
}

void AdmobMediationController::ShowRewardVideoAd() {
    m_GameThread.Check();
    if (!IsRewardVideoLoaded()) return;
    // Cleared for each show, so that a video closed early does not report the reward of the one
    // before it. The reward handler sets it, and the closed event passes it on.
    IsWatchSuccess = false;
    RewardVideoAds->Show(OnGameThread([](AdmobMediationController& self, platform::Reward) {
        self.IsWatchSuccess = true;
        Raise(self.RewardedVideoCallbacks.Completed);
    }));
}

bool AdmobMediationController::IsRewardVideoLoaded() { return RewardVideoAds && RewardVideoAds->CanShowAd(); }

// ---- app-open ----

void AdmobMediationController::InitAppOpenAds(Callback adLoaded, Callback adLoadFailed, Callback adClosed,
                                              Callback adDisplayed, Callback adFailedToDisplay) {
    AdsMediationController::InitAppOpenAds(std::move(adLoaded), std::move(adLoadFailed), std::move(adClosed),
                                           std::move(adDisplayed), std::move(adFailedToDisplay));
    // The base registers the callbacks first, so the answer to this request finds them.
    // Interstitial and rewarded ads are not requested by their init.
    RequestAppOpenAds();
}

void AdmobMediationController::RequestAppOpenAds() {
    m_GameThread.Check();
    if (AppOpenAd) {
        AppOpenAd->Destroy();
        AppOpenAd.reset();
    }
    m_Sdk->LoadAppOpen(m_AdmobAdSetup.appOpenAdUnitID.ID(), platform::AdRequest{},
                       OnGameThread([](AdmobMediationController& self, std::shared_ptr<platform::FullScreenAd> ad,
                                       std::optional<platform::AdError> error) { self.OnAppOpenLoaded(ad, error); }));
}

void AdmobMediationController::OnAppOpenLoaded(const std::shared_ptr<platform::FullScreenAd>& ad,
                                               const std::optional<platform::AdError>& error) {
    if (!ad || error) {
        DebugAds::LogError("Admob AppOpenAd Failed to load the ad. (reason: " + ErrorText(error) + ")");
        Raise(AppOpenAdCallbacks.LoadedFail);
        m_AdmobAdSetup.appOpenAdUnitID.ChangeID();
        return;
    }
    // Two requests in flight: the later answer replaces the held ad, which is let go properly.
    if (AppOpenAd && AppOpenAd != ad) AppOpenAd->Destroy();
    AppOpenAd = ad;
    std::weak_ptr<platform::FullScreenAd> weak = ad;
    platform::AdEvents events;
    events.closed = OnGameThread([weak](AdmobMediationController& self) {
        // The ad is let go before Closed is raised, so its handlers see no ad loaded and may
        // request another. The comparison leaves a newer ad in place.
        if (self.AppOpenAd == weak.lock()) self.AppOpenAd.reset();
        Raise(self.AppOpenAdCallbacks.Closed, true);
    });
    events.failedToShow = OnGameThread([weak](AdmobMediationController& self, platform::AdError showError) {
        DebugAds::LogError("Admob AppOpenAd Failed to present the ad (reason: " + showError.message + ")");
        // An ad that failed to present is not kept for another try; a new request is needed.
        if (self.AppOpenAd == weak.lock()) self.AppOpenAd.reset();
        Raise(self.AppOpenAdCallbacks.DisplayedFail);
    });
    events.opened = OnGameThread([](AdmobMediationController& self) { Raise(self.AppOpenAdCallbacks.Displayed); });
    events.impressionRecorded =
        OnGameThread([](AdmobMediationController&) { DebugAds::Log("Admob AppOpenAd recorded an impression."); });
    events.paid = PaidHandler("app_open_ad", ad);
    ad->SetEvents(std::move(events));
    Raise(AppOpenAdCallbacks.LoadedSuccess);
}

void AdmobMediationController::ShowAppOpenAds() {
    if (AppOpenAd && AppOpenAd->CanShowAd()) AppOpenAd->Show();
}

bool AdmobMediationController::IsAppOpenAdsLoaded() { return AppOpenAd && AppOpenAd->CanShowAd(); }

// ---- banner ----

void AdmobMediationController::InitBannerAds(Callback loadedSuccess, Callback loadedFail, Callback collapsed,
                                             Callback expanded, Callback displayed, Callback displayedFailed,
                                             Callback clicked) {
    AdsMediationController::InitBannerAds(std::move(loadedSuccess), std::move(loadedFail), std::move(collapsed),
                                          std::move(expanded), std::move(displayed), std::move(displayedFailed),
                                          std::move(clicked));
    RequestBannerAds();
    // The view exists by now, so ShowBannerAds does not request a second one. Visibility is
    // decided without waiting for the load to answer.
    if (IsBannerShowingOnStart) {
        ShowBannerAds();
    } else {
        HideBannerAds();
    }
}

void AdmobMediationController::RequestBannerAds() {
    m_GameThread.Check();
    // Each request builds a new view, because the id is given at creation and the list's cursor
    // may have moved since the last one.
    DestroyBannerAds();
    BannerViewAds = m_Sdk->CreateBannerView(m_AdmobAdSetup.bannerAdUnitID.ID(), platform::AdSize::Banner(),
                                            m_BannerPosition);
    std::weak_ptr<platform::BannerView> weak = BannerViewAds;
    platform::BannerEvents events;
    // A late answer of a view already replaced says nothing about the current one.
    events.loaded = OnGameThread([weak](AdmobMediationController& self) {
        if (self.BannerViewAds != weak.lock()) return;
        self.m_AdmobAdSetup.bannerAdUnitID.Refresh();
        Raise(self.BannerCallbacks.LoadedSuccess);
    });
    events.loadFailed = OnGameThread([weak](AdmobMediationController& self, platform::AdError) {
        if (self.BannerViewAds != weak.lock()) return;
        self.m_AdmobAdSetup.bannerAdUnitID.ChangeID();
        Raise(self.BannerCallbacks.LoadedFail);
    });
    events.opened = OnGameThread([](AdmobMediationController& self) { Raise(self.BannerCallbacks.Displayed); });
    events.closed = OnGameThread([](AdmobMediationController& self) { Raise(self.BannerCallbacks.Collapsed); });
    events.clicked = OnGameThread([](AdmobMediationController& self) { Raise(self.BannerCallbacks.Clicked); });
    events.paid = PaidHandler("banner", weak);
    // Events go in before LoadAd, so an answer that comes quickly has handlers to reach.
    BannerViewAds->SetEvents(std::move(events));
    BannerViewAds->LoadAd(platform::AdRequest{});
}

void AdmobMediationController::ShowBannerAds() {
    // After DestroyBannerAds the next show creates and loads a fresh view; otherwise the existing
    // one is shown without a new request.
    if (!BannerViewAds) RequestBannerAds();
    BannerViewAds->Show();
}

void AdmobMediationController::HideBannerAds() {
    if (BannerViewAds) BannerViewAds->Hide();
}

void AdmobMediationController::DestroyBannerAds() {
    if (!BannerViewAds) return;
    BannerViewAds->Destroy();
    BannerViewAds.reset();
}

// ---- collapsible banner ----

void AdmobMediationController::InitCollapsibleBannerAds(Callback loadedSuccess, Callback loadedFail, Callback collapsed,
                                                        Callback expanded, Callback destroyed, Callback hide) {
    AdsMediationController::InitCollapsibleBannerAds(std::move(loadedSuccess), std::move(loadedFail),
                                                     std::move(collapsed), std::move(expanded), std::move(destroyed),
                                                     std::move(hide));
}

void AdmobMediationController::CreateCollapsibleBanner(platform::AdRequest request) {
    // One collapsible view at a time: an older one would stay on screen with nothing holding it.
    if (CollapsibleBanner) {
        // This replacement is silent, while DestroyCollapsibleBannerAds raises Destroyed.
        CollapsibleBanner->Destroy();
        CollapsibleBanner.reset();
    }
    CollapsibleBanner = m_Sdk->CreateBannerView(m_AdmobAdSetup.collapsibleBannerAdUnitID.ID(),
                                                platform::AdSize::AnchoredAdaptiveFullWidth(),
                                                m_CollapsibleBannerPosition);
    // The loaded and loadFailed handlers compare this with the current view, so an older view's
    // answer does not move the id cursor of its replacement.
    std::weak_ptr<platform::BannerView> weak = CollapsibleBanner;
    platform::BannerEvents events;
    events.loaded = OnGameThread([weak](AdmobMediationController& self) {
        if (self.CollapsibleBanner != weak.lock()) return;
        self.m_AdmobAdSetup.collapsibleBannerAdUnitID.Refresh();
        Raise(self.CollapsibleCallbacks.LoadedSuccess);
        if (self.IsCollapsibleBannerShowingOnStart) {
            // Cleared before showing, because showing destroys this view and loads another; with
            // the flag still set, that load would show again and the cycle would not end.
            self.IsCollapsibleBannerShowingOnStart = false;
            self.ShowCollapsibleBannerAds();
        }
    });
    events.loadFailed = OnGameThread([weak](AdmobMediationController& self, platform::AdError) {
        if (self.CollapsibleBanner != weak.lock()) return;
        self.m_AdmobAdSetup.collapsibleBannerAdUnitID.ChangeID();
        Raise(self.CollapsibleCallbacks.LoadedFail);
    });
    events.opened = OnGameThread([](AdmobMediationController& self) { Raise(self.CollapsibleCallbacks.Displayed); });
    events.closed = OnGameThread([](AdmobMediationController& self) { Raise(self.CollapsibleCallbacks.Closed, true); });
    events.paid = PaidHandler("collapsible", weak);
    CollapsibleBanner->SetEvents(std::move(events));
    CollapsibleBanner->LoadAd(std::move(request));
}

void AdmobMediationController::RequestCollapsibleBannerAds(bool /*isOpenOnStart*/) {
    m_GameThread.Check();
    // The extra asks AdMob for a collapsible ad whose expanded form is aligned to the bottom.
    CreateCollapsibleBanner(platform::AdRequest{{}, {{"collapsible", "bottom"}}});
}

void AdmobMediationController::RefreshCollapsibleBannerAds() {
    m_GameThread.Check();
    // Sends a newly generated request id and not the "collapsible" extra, so it differs from the
    // request made for a show.
    CreateCollapsibleBanner(platform::AdRequest{{}, {{"collapsible_request_id", UUID::Generate()}}});
}

void AdmobMediationController::ShowCollapsibleBannerAds() {
    // Showing means replacing: the current view goes, with Destroyed raised, and a new one is
    // loaded. An ad loaded earlier is therefore not reused.
    DestroyCollapsibleBannerAds();
    RequestCollapsibleBannerAds(true);
}

void AdmobMediationController::HideCollapsibleBannerAds() {
    if (CollapsibleBanner) CollapsibleBanner->Hide();
    // Raised even when there is no view, so a caller waiting for the hide still gets its answer.
    Raise(CollapsibleCallbacks.Hided);
}

void AdmobMediationController::DestroyCollapsibleBannerAds() {
    if (!CollapsibleBanner) {
        DebugAds::Log("Don't have any banner to destroy.");
        // Destroyed is not raised when there was nothing to destroy.
        return;
    }
    CollapsibleBanner->Destroy();
    CollapsibleBanner.reset();
    Raise(CollapsibleCallbacks.Destroyed);
}

// ---- MREC ----

void AdmobMediationController::InitRMecAds(Callback adLoaded, Callback adLoadFailed, Callback adClicked,
                                           Callback adExpanded, Callback adCollapsed) {
    AdsMediationController::InitRMecAds(std::move(adLoaded), std::move(adLoadFailed), std::move(adClicked),
                                        std::move(adExpanded), std::move(adCollapsed));
    RequestMRecAds();
    // The first ad loads in a hidden view, which stays off the screen until ShowMRecAds.
    HideMRecAds();
}

void AdmobMediationController::RequestMRecAds() {
    m_GameThread.Check();
    // One view serves later requests too. Its id is read at creation, so moving the list's cursor
    // afterwards has no effect on it.
    if (!MRecAds) {
        MRecAds = m_Sdk->CreateBannerView(m_AdmobAdSetup.mrecAdUnitID.ID(), platform::AdSize::MediumRectangle(),
                                          m_MRecPosition);
        std::weak_ptr<platform::BannerView> weak = MRecAds;
        platform::BannerEvents events;
        events.loaded = OnGameThread([](AdmobMediationController& self) { Raise(self.MRecCallbacks.LoadedSuccess); });
        events.loadFailed = OnGameThread([](AdmobMediationController& self, platform::AdError) {
            Raise(self.MRecCallbacks.LoadedFail);
        });
        events.opened = OnGameThread([](AdmobMediationController& self) { Raise(self.MRecCallbacks.Displayed); });
        events.closed = OnGameThread([](AdmobMediationController& self) { Raise(self.MRecCallbacks.Closed, true); });
        events.paid = PaidHandler("mrec", weak);
        MRecAds->SetEvents(std::move(events));
    }
    // Runs for a new view and an existing one alike; on an existing view it loads another ad
    // without rewiring the events.
    MRecAds->LoadAd(KeywordRequest());
}

void AdmobMediationController::ShowMRecAds() {
    // Unlike ShowBannerAds, this does not create a missing view; RequestMRecAds must have run
    // before.
    if (MRecAds) MRecAds->Show();
}

void AdmobMediationController::HideMRecAds() {
    if (MRecAds) MRecAds->Hide();
}

// ----

bool AdmobMediationController::IsActiveAdsType(AdsType adsType) {
    if (!IsActive()) return false;
    switch (adsType) {
        // Active here means that the format has at least one configured id, not that an ad is
        // loaded.
        case AdsType::BANNER: return m_AdmobAdSetup.bannerAdUnitID.IsActive();
        case AdsType::INTERSTITIAL: return m_AdmobAdSetup.interstitialAdUnitID.IsActive();
        case AdsType::REWARDED: return m_AdmobAdSetup.rewardedAdUnitID.IsActive();
        case AdsType::MREC: return m_AdmobAdSetup.mrecAdUnitID.IsActive();
        case AdsType::APP_OPEN: return m_AdmobAdSetup.appOpenAdUnitID.IsActive();
        // Types without a case above are answered as not served by this controller.
        default: return false;
    }
}

}  // namespace quintet::SDK
