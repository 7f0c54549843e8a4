/*
 * Fronts the ad system: it starts the mediation controllers and the unit managers, passes show and
 * hide requests to them, and holds the state they share. Init waits for Firebase, wires configs
 * and managers, then starts the controllers while a queue brings up one ad type after another. The
 * managers reach back through hooks that ask for the remove-ads, cheat and showing states at the
 * moment of use. Pause and focus changes are debounced into background and foreground, and remote
 * configs are delivered with rewarded ads last. Managers and controllers are held by references
 * that can turn null, hence the test before each use.
 */
#include "services/ads/facade/AdsManager.h"

#include <utility>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/object/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/time/Time.h"
#include "services/ads/mediation/AdmobMediationController.h"
#include "services/analytics/AdsTracker.h"
#include "services/ads/DebugAds.h"
#include "services/analytics/FirebaseManager.h"
#include "services/ads/Yields.h"

namespace quintet::SDK {

namespace {

// How long InitAdType waits for the controller of one ad type before it gives that type up.
constexpr float kControllerWaitSeconds = 8.0f;
// The longest the rewarded manager's remote config is held back for the first interstitial.
constexpr float kFirstInterstitialWaitSeconds = 8.0f;

// The facade's state read through a hook; a facade gone answers false.
template <class Read>
UnitAdManager::AdChecking Check(AdsManager& facade, Read read) {
    // Captures a weak-style reference and a copy of the reader, since the hook is stored in a
    // manager and runs long after this call. The value is read anew at each call, so a later
    // change of the facade is seen.
    return [self = host::Ref<AdsManager>(facade), read] {
        const AdsManager* live = self.Get();
        return live != nullptr && read(*live);
    };
}

}  // namespace

void AdsManager::AwakeSingleton() {
    host::DontDestroyOnLoad(gameObject());
    // Registered on waking, ahead of the wait for Firebase in Init, so a config message that
    // arrives during that wait is heard.
    EventManager::StartListening(Messages::UpdateRemoteConfigs, *this, [this] { UpdateRemoteConfigs(); });
    // Loads the saved choice and writes the same value back. The unit managers' handlers are added
    // later in SetupUnitAdManager, so at start-up they learn of it through their IsRemoveAds hook.
    SetRemoveAds(host::PlayerPrefs::GetInt(kRemoveAdsKey, 0) == 1);
    // Must be read before the next line stores 1, or it would be false even on the first run. The
    // first run reads 0 and gives true, later runs read 1 and give false.
    IsFirstOpen = host::PlayerPrefs::GetInt(kFirstOpenKey, 0) == 0;
    host::PlayerPrefs::SetInt(kFirstOpenKey, 1);
}

void AdsManager::Start() { StartCoroutine(Init()); }

// ---- start-up ----

host::Coroutine AdsManager::Init() {
    AdsStateMachine = std::make_unique<SDK::AdsStateMachine>();
    AdsStateMachine->ChangeState(SDK::AdsStateMachine::AdsState::Initializing);
    // Checks once per frame with no time limit: as long as Firebase is not ready, no ad type is
    // set up.
    while (true) {
        co_await Yields::EndOfFrame();
        const FirebaseManager* firebase = FirebaseManager::instance();
        if (firebase != nullptr && firebase->IsFirebaseReady()) break;
    }
    // The order matters: InitConfig gives each config its controller, and SetupUnitAdManager then
    // asks the configs for it through GetSelectedMediation.
    InitConfig();
    SetupUnitAdManager();
    DebugAds::Log("Init Ads Mediation (throttled)");
    // Runs alongside InitAds and is not awaited. InitAdType makes up for that by waiting until its
    // controller reports Inited.
    StartCoroutine(InitAdsMediation());
    InitAds();
}

void AdsManager::InitConfig() {
    // Just the controller of the main mediation type has its consent flag turned on here.
    if (AdsMediationController* main = GetAdsMediationController(MainAdsMediationType)) main->IsActiveConsent = true;
    for (SDK::AdsConfig& config : AdsConfigs) {
        // The lookup goes from ad type to mediation type in SDKSetup, then to the matching
        // controller. It gives null when the facade has no controller of that type.
        AdsMediationController* controller = GetAdsMediationController(SDKSetup.GetAdsMediationType(config.adsType));
        const host::Ref<AdsManager> self(*this);
        // Paid events come back from the mediation at any later time, so the handler goes through
        // a reference and is dropped silently when the facade is gone.
        config.Init(controller, [self](ImpressionData impression) {
            if (AdsManager* live = self.Get()) live->OnAdRevenuePaidEvent(impression);
        });
    }
}

void AdsManager::GiveChecks(SDK::UnitAdManager& manager, bool fullScreen) {
    manager.IsRemoveAds = Check(*this, [](const AdsManager& facade) { return facade.IsRemoveAds; });
    manager.IsCheatAds = Check(*this, [](const AdsManager& facade) { return facade.IsCheatAds; });
    // Banner, collapsible banner and MREC stop here. The full-screen formats also get the showing
    // hooks, so they report to and read one common showing state.
    if (!fullScreen) return;
    const host::Ref<AdsManager> self(*this);
    manager.MarkShowingAds = [self](bool showing) {
        if (AdsManager* live = self.Get()) live->MarkShowingAds(showing);
    };
    manager.IsShowingAdChecking = Check(*this, [](const AdsManager& facade) { return facade.IsShowingAds(); });
}

void AdsManager::SetupUnitAdManager() {
    // Wires one manager to its config and controller and subscribes it to the remove-ads event. It
    // adds a handler on each call, so setting up a manager twice would make it hear the event
    // twice.
    const auto setup = [this](SDK::UnitAdManager* manager, SDK::AdsType type, bool fullScreen) {
        if (manager == nullptr) return;
        manager->Setup(GetAdsConfig(type), &SDKSetup, GetSelectedMediation(type));
        const host::Ref<SDK::UnitAdManager> unit(*manager);
        OnRemoveAdsEvent.push_back([unit] {
            if (SDK::UnitAdManager* live = unit.Get()) live->OnRemoveAd();
        });
        GiveChecks(*manager, fullScreen);
    };
    DebugAds::Log("Init Ads Type");
    if (SDK::InterstitialAdManager* interstitial = InterstitialAdManager.Get()) {
        // The cooldown and reward-link settings are in place before the manager's Setup runs.
        interstitial->IsActiveCooldownFromStart = SDKSetup.IsActiveCooldownInterstitialFromStart;
        setup(interstitial, SDK::AdsType::INTERSTITIAL, true);
    }
    if (SDK::RewardAdManager* rewarded = RewardAdManager.Get()) {
        rewarded->IsLinkRewardWithRemoveAds = SDKSetup.IsLinkToRemoveAds;
        setup(rewarded, SDK::AdsType::REWARDED, true);
    }
    if (SDK::BannerAdManager* banner = BannerAdManager.Get()) {
        setup(banner, SDK::AdsType::BANNER, false);
        // Calls the manager directly, because HideBannerAds does nothing while IsReady is false.
        banner->Hide();
        DebugAds::Log("Setup Banner");
    }
    if (SDK::CollapsibleBannerAdManager* collapsible = CollapsibleBannerAdManager.Get()) {
        setup(collapsible, SDK::AdsType::COLLAPSIBLE_BANNER, false);
        collapsible->IsAutoRefresh = SDKSetup.isAutoRefreshCollapsibleBanner;
        collapsible->AutoRefreshTime = SDKSetup.autoRefreshTime;
        DebugAds::Log("Setup Collapsible Banner");
    }
    if (SDK::MRecAdManager* mrec = MRecAdManager.Get()) {
        setup(mrec, SDK::AdsType::MREC, false);
        DebugAds::Log("Setup MRec");
    }
    if (SDK::AppOpenAdManager* appOpen = AppOpenAdManager.Get()) {
        setup(appOpen, SDK::AdsType::APP_OPEN, true);
        // Lets the app-open manager ask for the facade's focus state at the moment it needs it.
        appOpen->IsApplicationFocused = Check(*this, [](const AdsManager& facade) { return facade.HasFocus(); });
        DebugAds::Log("Setup App Open Ads Done");
    }
}

// Lists the ad types whose controllers are to be started, in order. With the priority flag on and
// just banner, rewarded and app-open enabled, the result is APP_OPEN, BANNER, REWARDED.
std::vector<SDK::AdsType> AdsManager::BuildMediationInitOrder() {
    std::vector<SDK::AdsType> order;
    if (PrioritizeAppOpenAndThrottleLoads && IsAdTypeEnabled(SDK::AdsType::APP_OPEN)) order.push_back(SDK::AdsType::APP_OPEN);
    for (SDK::AdsType type : {SDK::AdsType::BANNER, SDK::AdsType::INTERSTITIAL, SDK::AdsType::REWARDED,
                              SDK::AdsType::MREC, SDK::AdsType::COLLAPSIBLE_BANNER}) {
        if (IsAdTypeEnabled(type)) order.push_back(type);
    }
    return order;
}

host::Coroutine AdsManager::WaitBetweenInits() {
    // The controllers' first wait begins before the unit start-up zeroes the spacing.
    const float delay = PrioritizeAppOpenAndThrottleLoads ? DelayBetweenAdInits : 0.0f;
    if (delay > 0.0f) {
        // Counts real time, so a game that has stopped its own clock does not hold up the start of
        // ads.
        const host::WaitForSecondsRealtime wait{delay};
        co_await wait;
    } else {
        // Even without a delay one frame passes, which keeps two starts out of the same frame.
        co_await host::NextFrame{};
    }
}

host::Coroutine AdsManager::InitAdsMediation() {
    const std::vector<SDK::AdsType> order = BuildMediationInitOrder();
    for (SDK::AdsType type : order) {
        // A controller that serves several ad types is told to Init once for each of them. A type
        // whose controller is gone by now still takes its waiting time.
        if (AdsMediationController* controller = GetSelectedMediation(type)) controller->Init();
        host::CoroutineHandle wait = StartCoroutine(WaitBetweenInits());
        co_await wait;
    }
}

// Queues the enabled types with app-open first. IsReady stays false until the queue has been
// drained, and ShowBannerAds and HideBannerAds do nothing until then. With no enabled type nothing
// is queued, so it remains false.
void AdsManager::InitAds() {
    // Without throttling the spacing is removed for later users too, such as the pause before the
    // rewarded config in DeliverRemoteConfigs.
    if (!PrioritizeAppOpenAndThrottleLoads) DelayBetweenAdInits = 0.0f;
    IsReady = false;
    for (SDK::AdsType type : {SDK::AdsType::APP_OPEN, SDK::AdsType::BANNER, SDK::AdsType::INTERSTITIAL,
                              SDK::AdsType::REWARDED, SDK::AdsType::MREC, SDK::AdsType::COLLAPSIBLE_BANNER}) {
        if (IsAdTypeEnabled(type)) EnqueueAdInit(type);
    }
    InitResumeAdManager();
}

void AdsManager::EnqueueAdInit(SDK::AdsType type) {
    AdInitQueue.push_back(type);
    // One drain at a time: while the flag is set, a new type just joins the queue and the running
    // loop picks it up.
    if (!IsProcessingAdInitQueue) StartCoroutine(DrainAdInitQueue());
}

host::Coroutine AdsManager::DrainAdInitQueue() {
    IsProcessingAdInitQueue = true;
    while (!AdInitQueue.empty()) {
        const SDK::AdsType type = AdInitQueue.front();
        AdInitQueue.pop_front();
        // Each type is awaited to its end, including its wait for the controller, so the next one
        // starts after it. Six types that all time out would take 6 x 8 = 48 seconds plus the
        // spacing.
        host::CoroutineHandle step = StartCoroutine(InitAdType(type));
        co_await step;
        host::CoroutineHandle wait = StartCoroutine(WaitBetweenInits());
        co_await wait;
    }
    IsProcessingAdInitQueue = false;
    // Means that the queue has been worked through, not that each type succeeded: InitAdType also
    // returns normally when it skips one.
    IsReady = true;
}

host::Coroutine AdsManager::InitAdType(SDK::AdsType type) {
    SDK::UnitAdManager* manager = GetUnitAdManager(type);
    if (manager == nullptr) co_return;
    // Copied before the wait, so the check and the log line below do not need the manager to stay
    // alive.
    const SDK::AdsMediationType mediation = manager->AdsMediationType;
    const auto ready = [this, mediation] {
        const AdsMediationController* controller = GetAdsMediationController(mediation);
        return controller != nullptr && controller->Status == AdsMediationController::MediationStatus::Inited;
    };
    float waited = 0.0f;
    while (!ready() && waited < kControllerWaitSeconds) {
        co_await host::NextFrame{};
        // Unscaled time keeps the limit at 8 real seconds even when the game's time scale is 0.
        waited += host::Time::unscaledDeltaTime();
    }
    // Asked again because the loop can end either way; a controller that became ready in the last
    // frame still counts.
    if (!ready()) {
        DebugAds::LogWarning("Mediation controller for " + std::string(AdsTypeName(type)) + " not ready after " +
                             std::to_string(static_cast<int>(kControllerWaitSeconds)) + "s. Skipping init this round.");
        co_return;
    }
    // Fetched anew: the manager may have been destroyed during the wait, and the old pointer would
    // dangle.
    manager = GetUnitAdManager(type);
    if (manager == nullptr) co_return;
    manager->Init();
    DebugAds::Log("Initialized " + std::string(AdsTypeName(type)) + " Ads with Mediation: " +
                  std::string(AdsMediationTypeName(mediation)));
}

// Resume ads are started here and not through the queue, since GetSelectedMediation and
// GetUnitAdManager have no entry for them.
void AdsManager::InitResumeAdManager() {
    SDK::ResumeAdManager* resume = ResumeAdManager.Get();
    if (resume == nullptr) return;
    resume->IsActive = true;
    resume->Init();
    resume->IsCheatAds = Check(*this, [](const AdsManager& facade) { return facade.IsCheatAds; });
    resume->IsRemoveAds = Check(*this, [](const AdsManager& facade) { return facade.IsRemoveAds; });
    resume->IsShowingAdChecking = Check(*this, [](const AdsManager& facade) { return facade.IsShowingAds(); });
    resume->ShowLoadingPanel = ShowLoadingPanel();
    const host::Ref<AdsManager> self(*this);
    resume->CloseLoadingPanel = [self] {
        if (AdsManager* live = self.Get()) live->CloseLoadingPanel();
    };
}

host::CoroutineHandle AdsManager::ShowLoadingPanel() { return StartCoroutine(LoadingPanel()); }

host::Coroutine AdsManager::LoadingPanel() {
    DebugAds::Log("Show Loading Panel");
    const host::WaitForSecondsRealtime wait{1.0f};
    co_await wait;
}

void AdsManager::CloseLoadingPanel() { DebugAds::Log("Close Loading Panel"); }

// ---- remote configuration ----

void AdsManager::UpdateRemoteConfigs() { StartCoroutine(DeliverRemoteConfigs()); }

host::Coroutine AdsManager::DeliverRemoteConfigs() {
    IsUpdateRemoteConfigSuccess = true;
    // All managers but the rewarded one get their config at once. The casts give the list's
    // elements one common pointer type.
    for (SDK::UnitAdManager* manager :
         {static_cast<SDK::UnitAdManager*>(BannerAdManager.Get()), static_cast<SDK::UnitAdManager*>(InterstitialAdManager.Get()),
          static_cast<SDK::UnitAdManager*>(CollapsibleBannerAdManager.Get()), static_cast<SDK::UnitAdManager*>(MRecAdManager.Get()),
          static_cast<SDK::UnitAdManager*>(AppOpenAdManager.Get()), static_cast<SDK::UnitAdManager*>(ResumeAdManager.Get())}) {
        if (manager != nullptr) manager->UpdateRemoteConfig();
    }
    // Rewarded videos load only after the first interstitial has, or after the wait.
    float waited = 0.0f;
    // Ends at once when an interstitial is already loaded. With no interstitial manager the
    // condition cannot be met, so the full 8 seconds pass.
    while (waited < kFirstInterstitialWaitSeconds && !(InterstitialAdManager && InterstitialAdManager->IsLoaded())) {
        co_await host::NextFrame{};
        waited += host::Time::unscaledDeltaTime();
    }
    if (DelayBetweenAdInits > 0.0f) {
        const host::WaitForSecondsRealtime wait{DelayBetweenAdInits};
        co_await wait;
    }
    // Looked up after the waits, so a rewarded manager destroyed meanwhile is simply skipped.
    if (SDK::RewardAdManager* rewarded = RewardAdManager.Get()) rewarded->UpdateRemoteConfig();
}

// ---- showing state ----

void AdsManager::MarkShowingAds(bool isShowing) {
    if (isShowing) {
        // The start of an ad takes effect at once, while its end is delayed below; IsShowingAds
        // therefore stays true for a while after a close.
        if (AdsStateMachine) AdsStateMachine->ChangeState(SDK::AdsStateMachine::AdsState::ShowingAds);
        return;
    }
    // Each call has its own timer: the state reads Ready 2 s after any close or load result.
    const host::Ref<AdsManager> self(*this);
    EventManager::AddEventNextFrame([self] {
        if (AdsManager* live = self.Get()) live->StartCoroutine(live->ReadyAfterShowing());
    });
}

host::Coroutine AdsManager::ReadyAfterShowing() {
    co_await Yields::Get(2.0f);
    if (AdsStateMachine) AdsStateMachine->ChangeState(SDK::AdsStateMachine::AdsState::Ready);
}

// Before Init has created the state machine this answers false.
bool AdsManager::IsShowingAds() const {
    return AdsStateMachine && AdsStateMachine->GetCurrentState() == SDK::AdsStateMachine::AdsState::ShowingAds;
}

// ---- background and foreground ----

void AdsManager::OnApplicationPause(bool paused) {
    // Just records the latest value; EvaluateLifecycle decides once the debounce has passed. Pause
    // and focus share that one evaluation, because leaving an app can report both.
    _lastPaused = paused;
    RestartLifecycleEvaluation();
}

void AdsManager::OnApplicationFocus(bool focused) {
    _lastFocused = focused;
    RestartLifecycleEvaluation();
}

void AdsManager::RestartLifecycleEvaluation() {
    // A new event cancels the pending evaluation, so the debounce counts from the last event.
    if (_lifecycleCo.IsRunning()) StopCoroutine(_lifecycleCo);
    _lifecycleCo = StartCoroutine(EvaluateLifecycle());
}

// Turns the last pause and focus values into at most one transition. Foreground needs focus and no
// pause; a lost focus alone is enough for background. If focus is lost and regained within the
// debounce, the result equals _isForeground and the managers hear nothing.
host::Coroutine AdsManager::EvaluateLifecycle() {
    if (LifecycleDebounceMs > 0.0f) {
        // The setting is in milliseconds: 250 would wait 0.25 seconds, in real time.
        const host::WaitForSecondsRealtime wait{LifecycleDebounceMs / 1000.0f};
        co_await wait;
    } else {
        co_await host::NextFrame{};
    }
    if (_lastFocused) {
        const bool foreground = !_lastPaused;
        // Acting just on a change keeps repeated events from pausing or resuming the managers
        // twice.
        if (foreground != _isForeground) {
            _isForeground = foreground;
            if (foreground) {
                OnEnterForeground();
            } else {
                OnEnterBackground();
            }
        }
    } else if (_isForeground) {
        _isForeground = false;
        OnEnterBackground();
    }
}

void AdsManager::OnEnterBackground() {
    DebugAds::Log("[Lifecycle] Enter Background");
    PauseManagers(true);
}

void AdsManager::OnEnterForeground() {
    DebugAds::Log("[Lifecycle] Enter Foreground");
    PauseManagers(false);
}

// Reaches all seven managers, the rewarded and resume ones included.
void AdsManager::PauseManagers(bool paused) {
    for (SDK::UnitAdManager* manager :
         {static_cast<SDK::UnitAdManager*>(InterstitialAdManager.Get()), static_cast<SDK::UnitAdManager*>(RewardAdManager.Get()),
          static_cast<SDK::UnitAdManager*>(BannerAdManager.Get()), static_cast<SDK::UnitAdManager*>(CollapsibleBannerAdManager.Get()),
          static_cast<SDK::UnitAdManager*>(MRecAdManager.Get()), static_cast<SDK::UnitAdManager*>(AppOpenAdManager.Get()),
          static_cast<SDK::UnitAdManager*>(ResumeAdManager.Get())}) {
        if (manager != nullptr) manager->OnPause(paused);
    }
}

// ---- rewarded and interstitial ----

void AdsManager::ShowRewardVideo(WatchVideoRewardType placement, Callback success, std::function<void(bool)> closed,
                                 Callback failed) {
    ShowRewardVideo(std::string(WatchVideoRewardTypeName(placement)), std::move(success), std::move(closed),
                    std::move(failed));
}

void AdsManager::ShowRewardVideo(std::string placement, Callback success, std::function<void(bool)> closed,
                                 Callback failed) {
    SDK::RewardAdManager* rewarded = RewardAdManager.Get();
    // Without a rewarded manager none of the callbacks runs, so a caller gets no answer through
    // them.
    if (rewarded == nullptr) return;
    const host::Ref<AdsManager> self(*this);
    // Runs the caller's handler first, then restarts the interstitial cooldown, whether or not the
    // video was watched to its reward. The reference covers a facade destroyed while the ad is
    // open.
    auto wrapper = [self, closed = std::move(closed)](bool isWatched) {
        if (closed) closed(isWatched);
        if (AdsManager* live = self.Get()) live->ResetAdsInterstitialCappingTime();
    };
    rewarded->CallToShowRewardAd(std::move(placement), std::move(wrapper), std::move(success), std::move(failed), true,
                                 false);
}

bool AdsManager::CanShowRewardedVideo() const { return RewardAdManager && RewardAdManager->IsAdReady(); }

bool AdsManager::IsRewardedVideoLoaded() const { return RewardAdManager && RewardAdManager->IsLoaded(); }

void AdsManager::ShowInterstitial(Callback closed, Callback success, Callback failed, bool isTracking,
                                  bool isSkipCapping) {
    // As with rewarded videos, a missing manager means that no callback is called.
    if (SDK::InterstitialAdManager* interstitial = InterstitialAdManager.Get()) {
        interstitial->CallToShowAd("", std::move(closed), std::move(success), std::move(failed), isTracking,
                                   isSkipCapping);
    }
}

bool AdsManager::IsInterstitialAdLoaded() const { return InterstitialAdManager && InterstitialAdManager->IsLoaded(); }

bool AdsManager::CanShowInterstitialAd() const { return InterstitialAdManager && InterstitialAdManager->IsAdReady(); }

void AdsManager::ResetAdsInterstitialCappingTime() {
    if (SDK::InterstitialAdManager* interstitial = InterstitialAdManager.Get()) interstitial->ResetCooldown();
}

// ---- app-open ----

void AdsManager::ShowAppOpenAds() {
    if (SDK::AppOpenAdManager* appOpen = AppOpenAdManager.Get()) appOpen->CallToShowAd("", nullptr, nullptr, nullptr, true, false);
}

void AdsManager::DelayShowAppOpenAds() { StartCoroutine(DelayedAppOpen()); }

host::Coroutine AdsManager::DelayedAppOpen() {
    co_await Yields::Get(0.3f);
    // The manager is looked up after the 0.3 seconds, inside ShowAppOpenAds.
    ShowAppOpenAds();
}

void AdsManager::RequestAppOpenAds() {
    if (SDK::AppOpenAdManager* appOpen = AppOpenAdManager.Get()) appOpen->RequestAd();
}

bool AdsManager::IsAppOpenAdsLoaded() const { return AppOpenAdManager && AppOpenAdManager->IsLoaded(); }

// ---- banners and MREC ----

void AdsManager::RequestBannerAds() {
    if (SDK::BannerAdManager* banner = BannerAdManager.Get()) banner->RequestAd();
}

void AdsManager::DestroyBanner() {
    if (SDK::BannerAdManager* banner = BannerAdManager.Get()) banner->DestroyAd();
}

bool AdsManager::CanShowBannerAd() const { return BannerAdManager && BannerAdManager->IsAdReady(); }

void AdsManager::ShowBannerAds() {
    // Showing and hiding wait for IsReady, whereas RequestBannerAds and DestroyBanner go straight
    // to the manager.
    if (!IsReady) return;
    if (SDK::BannerAdManager* banner = BannerAdManager.Get()) banner->CallToShowAd("", nullptr, nullptr, nullptr, true, false);
}

void AdsManager::HideBannerAds() {
    if (!IsReady) return;
    if (SDK::BannerAdManager* banner = BannerAdManager.Get()) banner->Hide();
}

void AdsManager::ShowCollapsibleBannerAds(Callback close) {
    if (SDK::CollapsibleBannerAdManager* collapsible = CollapsibleBannerAdManager.Get()) {
        collapsible->CallToShowAd("", std::move(close), nullptr, nullptr, true, false);
    }
}

void AdsManager::HideCollapsibleBannerAds() {
    if (SDK::CollapsibleBannerAdManager* collapsible = CollapsibleBannerAdManager.Get()) collapsible->Hide();
}

void AdsManager::DestroyCollapsibleBanner() {
    if (SDK::CollapsibleBannerAdManager* collapsible = CollapsibleBannerAdManager.Get()) collapsible->DestroyAd();
}

bool AdsManager::IsCollapsibleBannerLoaded() const {
    return CollapsibleBannerAdManager && CollapsibleBannerAdManager->IsLoaded();
}

bool AdsManager::IsCollapsibleBannerShowing() const {
    return CollapsibleBannerAdManager && CollapsibleBannerAdManager->IsShowingAd();
}

bool AdsManager::IsCollapsibleBannerExpended() const {
    return CollapsibleBannerAdManager && CollapsibleBannerAdManager->IsExpanded;
}

void AdsManager::ShowMRecAds() {
    if (SDK::MRecAdManager* mrec = MRecAdManager.Get()) mrec->Show();
    // The banner makes way even when there is no MREC manager. HideMRecAds does not bring it back,
    // so a caller who wants it again must call ShowBannerAds.
    HideBannerAds();
}

void AdsManager::HideMRecAds() {
    if (SDK::MRecAdManager* mrec = MRecAdManager.Get()) mrec->Hide();
}

bool AdsManager::IsMRecShowing() const { return MRecAdManager && MRecAdManager->IsShowingAd(); }

bool AdsManager::CanShowMRecAd() const { return MRecAdManager && MRecAdManager->IsAdReady(); }

void AdsManager::ShowConsentForm() {
    // The cast gives null both when there is no ADMOB controller and when the one found is of
    // another class, so other set-ups ignore the call.
    if (auto* admob = dynamic_cast<AdmobMediationController*>(GetAdsMediationController(SDK::AdsMediationType::ADMOB))) {
        admob->ShowConsentFormAgain();
    }
}

// ---- remove-ads, paid events, look-ups ----

void AdsManager::SetRemoveAds(bool isRemove) {
    // Set before the handlers run, so a manager that asks its IsRemoveAds hook from OnRemoveAd
    // already sees the new value.
    IsRemoveAds = isRemove;
    host::PlayerPrefs::SetInt(kRemoveAdsKey, isRemove ? 1 : 0);
    // Turning the flag off is stored but not announced; the managers see it at their next check.
    if (!isRemove) return;
    // A copy: a handler may subscribe or unsubscribe while the event runs.
    const std::vector<Callback> handlers = OnRemoveAdsEvent;
    for (const Callback& handler : handlers) {
        if (handler) handler();
    }
}

void AdsManager::OnAdRevenuePaidEvent(const ImpressionData& impression) {
    DebugAds::Log("Paid Ad Revenue - Ads Type = " + impression.ad_format);
    // The tracking switches and the event name are read from SDKSetup at the time of the event.
    AdsTracker::TrackAdImpression(impression, SDKSetup.IsActiveAdImpressionTracking,
                                  SDKSetup.IsActiveCustomAdImpressionTracking, SDKSetup.CustomAdImpressionEventName);
}

// Returns the first config of the type, or null. The pointer leads into AdsConfigs, so the configs
// should stay in place once managers have been set up with it.
SDK::AdsConfig* AdsManager::GetAdsConfig(SDK::AdsType type) {
    for (SDK::AdsConfig& config : AdsConfigs) {
        if (config.adsType == type) return &config;
    }
    return nullptr;
}

AdsMediationController* AdsManager::GetAdsMediationController(SDK::AdsMediationType type) const {
    for (const auto& controller : AdsMediationControllers) {
        // Skips references whose controller is gone; if two controllers share a type, the first in
        // the list wins.
        if (controller && controller->GetAdsMediationType() == type) return controller.Get();
    }
    return nullptr;
}

// Goes from the ad type to its config and from there to the controller stored in it, so the answer
// is null until InitConfig has run. RESUME_ADS gets null even if a config for it exists.
AdsMediationController* AdsManager::GetSelectedMediation(SDK::AdsType type) {
    switch (type) {
        case SDK::AdsType::BANNER:
        case SDK::AdsType::INTERSTITIAL:
        case SDK::AdsType::REWARDED:
        case SDK::AdsType::MREC:
        case SDK::AdsType::APP_OPEN:
        case SDK::AdsType::COLLAPSIBLE_BANNER: {
            const SDK::AdsConfig* config = GetAdsConfig(type);
            return config ? config->GetAdsMediation() : nullptr;
        }
        default: return nullptr;
    }
}

// Needs both a config and a controller, but does not look at the unit manager: a type without one
// is still queued, and InitAdType returns at once for it.
bool AdsManager::IsAdTypeEnabled(SDK::AdsType type) { return GetAdsConfig(type) != nullptr && GetSelectedMediation(type) != nullptr; }

SDK::UnitAdManager* AdsManager::GetUnitAdManager(SDK::AdsType type) const {
    switch (type) {
        case SDK::AdsType::BANNER: return BannerAdManager.Get();
        case SDK::AdsType::INTERSTITIAL: return InterstitialAdManager.Get();
        case SDK::AdsType::REWARDED: return RewardAdManager.Get();
        case SDK::AdsType::MREC: return MRecAdManager.Get();
        case SDK::AdsType::APP_OPEN: return AppOpenAdManager.Get();
        case SDK::AdsType::COLLAPSIBLE_BANNER: return CollapsibleBannerAdManager.Get();
        default: return nullptr;
    }
}

}  // namespace quintet::SDK
