/*
 * Handles a rewarded video from loading to payout. Init registers handlers with the controllers
 * and builds the auto-loader, which calls RequestAd; UpdateRemoteConfigValue then marks the
 * manager ready and starts the loading. CallToShowAd either pays the reward directly, hands over
 * to another format's ad or calls Show, after which the controller reports back through the earn,
 * close and load handlers. The pending-show flag and the interrupt counter are the state these
 * paths share.
 */
#include "services/ads/formats/RewardAdManager.h"

#include "services/analytics/AdsTracker.h"
#include "services/ads/DebugAds.h"
#include "services/ads/formats/RemoteValue.h"

namespace quintet::SDK {

void RewardAdManager::Init() {
    if (!IsActive || RemoveAdsOn() || CheatAdsOn()) return;
    if (AdsConfig != nullptr) {
        const host::Ref<UnitAdManager> self(*this);
        for (const auto& controller : AdsConfig->adsMediations) {
            if (!controller) continue;
            controller->InitRewardVideoAd(
                Bind(&RewardAdManager::OnRewardVideoEarnSuccess),
                [self](bool watched) {
                    // Bind makes handlers without arguments, so the close, which carries the
                    // watched flag, gets its own lambda with the same check that the manager still
                    // exists.
                    if (UnitAdManager* live = self.Get()) static_cast<RewardAdManager*>(live)->OnAdClosed(watched);
                },
                Bind(&RewardAdManager::OnAdLoadSuccess), Bind(&RewardAdManager::OnAdLoadFail),
                Bind(&RewardAdManager::OnAdStartShow));
        }
    }
    MakeAutoLoad();
    Status = AdStatus::Inited;
}

void RewardAdManager::MakeAutoLoad() {
    m_AutoLoad = std::make_unique<SDK::AutoLoadSystem>();
    // The lambda holds a plain this; the auto-loader is owned by this manager through m_AutoLoad.
    m_AutoLoad->Init(this, [this] { RequestAd(); });
}

void RewardAdManager::UpdateRemoteConfigValue() {
    IsActiveInterruptReward = RemoteValue::Flag("inter_reward_interspersed", false);
    MaxInterruptCount = RemoteValue::Integer("inter_reward_interspersed_time", 10);
    IsReady = true;
    // Loading starts after the remote values are in place; StartAutoLoad itself copes with an Init
    // that returned early and built no auto-loader.
    StartAutoLoad();
}

void RewardAdManager::StartAutoLoad() {
    if (!m_AutoLoad) MakeAutoLoad();
    m_AutoLoad->StartAutoLoad();
}

void RewardAdManager::RequestAd() {
    AdsMediationController* controller = Controller();
    // A loaded video must not be requested again: the AdMob controller destroys the ad it holds
    // before loading, so a second request would throw away a ready one.
    if (controller == nullptr || controller->IsRewardVideoLoaded()) return;
    DebugAds::Log("Start Requesting Reward Ad");
    DebugAds::Log("Requesting Reward Video");
    controller->RequestRewardVideoAd();
}

void RewardAdManager::CallToShowRewardAd(std::string placementName, std::function<void(bool)> closedCallback,
                                         Callback showSuccessCallback, Callback showFailCallback, bool isTracking,
                                         bool isSkipCapping) {
    // The close callback with its watched flag is kept apart because the base's Callback takes no
    // argument; OnAdClosed calls it.
    AdRewardClosedCallback = std::move(closedCallback);
    CallToShowAd(std::move(placementName), nullptr, std::move(showSuccessCallback), std::move(showFailCallback),
                 isTracking, isSkipCapping);
}

void RewardAdManager::CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                                   Callback showFailCallback, bool isTracking, bool isSkipCapping) {
    // closedCallback is copied here, not moved, because the not-ready branch below still calls it.
    UnitAdManager::CallToShowAd(std::move(placementName), closedCallback, std::move(showSuccessCallback),
                                std::move(showFailCallback), isTracking, isSkipCapping);
    if (!IsReady) {
        DebugAds::Log("Reward Ad is not ready");
        if (closedCallback) closedCallback();
        return;
    }
    if (AdsHelper::IsCheatAds(this)) {
        // With cheats on, success is reported without a video; the qualified call runs the base
        // version directly, and neither tracking nor InterruptCount is touched.
        UnitAdManager::OnAdShowSuccess();
        return;
    }
    if (AdsTracker* tracker = AdsTracker::instance()) tracker->TrackAdsReward_ClickOnButton();
    if (AdsHelper::IsRemoveAds(this) && IsLinkRewardWithRemoveAds) {
        // Players with ads removed get the reward without a video when the two are linked. It goes
        // through the normal earn handler, so it is counted and tracked like a watched one.
        OnRewardVideoEarnSuccess();
        return;
    }
    // Kept as it stands: with the switch off this waits for an interrupt manager nobody sets.
    if (!IsActiveInterruptReward && InterruptCount >= MaxInterruptCount && InterruptAdManager &&
        InterruptAdManager->IsLoaded()) {
        ShowInterruptAd();
        return;
    }
    if (IsLoaded()) Show();
}

void RewardAdManager::ShowInterruptAd() {
    UnitAdManager* interrupt = InterruptAdManager.Get();
    if (interrupt == nullptr) return;
    // The interrupt ad may answer after this manager is gone, so its callbacks hold a Ref and
    // check it instead of capturing this.
    const host::Ref<UnitAdManager> self(*this);
    // The reward comes with the interrupt ad's show; its failure to show is the caller's failure.
    interrupt->CallToShowAd(
        Placement, nullptr,
        [self] {
            if (auto* live = static_cast<RewardAdManager*>(self.Get())) {
                live->UnitAdManager::OnAdShowSuccess();
                // Counting starts again only after the interrupt ad has shown; a failed show
                // leaves InterruptCount as it was.
                live->InterruptCount = 0;
            }
        },
        [self] {
            if (auto* live = static_cast<RewardAdManager*>(self.Get())) live->UnitAdManager::OnAdShowFailed();
        },
        true, false);
}

void RewardAdManager::Show() {
    AdsMediationController* controller = Controller();
    if (controller == nullptr) return;
    if (MarkShowingAds) MarkShowingAds(true);
    // Set before the controller is called, so that a failure reported during the call is already
    // recognised as a failed show.
    m_ShowPending = true;
    controller->ShowRewardVideoAd();
}

void RewardAdManager::OnRewardVideoEarnSuccess() {
    DebugAds::Log("On RewardAdManager Earn Success");
    if (AdShowSuccessCallback) AdShowSuccessCallback();
    ++InterruptCount;
    if (AdsTracker* tracker = AdsTracker::instance()) tracker->TrackAdsReward_ShowCompleted(Placement);
}

void RewardAdManager::OnAdClosed(bool watched) {
    DebugAds::Log(std::string("On RewardAdManager Closed ") + (watched ? "True" : "False"));
    // The showing state is cleared and the auto-loader told before the caller's callback runs, so
    // that callback finds the close already recorded.
    m_ShowPending = false;
    SetIsShowingAd(false);
    if (MarkShowingAds) MarkShowingAds(false);
    if (m_AutoLoad) m_AutoLoad->OnAdClosed();
    if (AdRewardClosedCallback) AdRewardClosedCallback(watched);
}

void RewardAdManager::OnAdLoadSuccess() {
    SetIsShowingAd(false);
    if (AdLoadSuccessCallback) AdLoadSuccessCallback();
    if (m_AutoLoad) m_AutoLoad->OnLoadSuccess();
}

void RewardAdManager::OnAdLoadFail() {
    SetIsShowingAd(false);
    if (AdLoadFailCallback) AdLoadFailCallback();
    if (m_AutoLoad) m_AutoLoad->OnLoadFailed();
    if (m_ShowPending) {
        // The video could not show: the caller hears it once.
        m_ShowPending = false;
        Callback failed = std::move(AdShowFailCallback);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly. Moving
        // it out before the call also means that a new show request made inside the callback keeps
        // its own fail callback.
        AdShowFailCallback = nullptr;
        if (failed) failed();
    }
}

void RewardAdManager::OnAdStartShow() { SetIsShowingAd(true); }

void RewardAdManager::OnRemoveAd() {
    // When rewards are not linked to ad removal, rewarded videos carry on unchanged after the
    // purchase.
    if (!IsLinkRewardWithRemoveAds) return;
    IsActive = false;
    InterruptCount = 0;
    if (m_AutoLoad) {
        m_AutoLoad->OnRemoveAds();
        m_AutoLoad->StopAutoLoad();
    }
}

bool RewardAdManager::IsLoaded() {
    AdsMediationController* controller = Controller();
    return controller != nullptr && controller->IsRewardVideoLoaded();
}

bool RewardAdManager::IsAdReady() {
    if (!IsActive || !IsReady) return false;
    // Linked ad removal counts as ready without a loaded video, because CallToShowAd then pays the
    // reward at once.
    return (IsLinkRewardWithRemoveAds && RemoveAdsOn()) || IsLoaded();
}

}  // namespace quintet::SDK
