// The advertising facade over the whole kit on the hand-stepped simulated network.
#include <gtest/gtest.h>

#include <thread>

#include "host/log/LogCapture.h"
#include "host/storage/PlayerPrefs.h"
#include "services/ads/facade/AdsFacadeFixture.h"

namespace quintet {
namespace {

using State = SDK::AdsStateMachine::AdsState;
using platform::AdFormat;

// Adds nothing to the fixture. It gives the tests their suite name and RewardOutcomeTest a base to
// derive from.
class AdsManagerTest : public testing::AdsFacadeFixture {};

TEST_F(AdsManagerTest, StartUpInitialisesEveryFormatAndLoadsRewardedAfterTheFirstInterstitial) {
    host::LogCapture log;
    Build();
    // One frame is enough to enter the initialising state. StartUp then runs on until the facade
    // is ready and both full-screen ads are loaded.
    Frame();
    EXPECT_EQ(State(), State::Initializing);
    EXPECT_TRUE(log.Contains("Ads SDK is initializing..."));
    StartUp();
    for (SDK::AdsType type : {SDK::AdsType::BANNER, SDK::AdsType::INTERSTITIAL, SDK::AdsType::REWARDED,
                              SDK::AdsType::MREC, SDK::AdsType::APP_OPEN, SDK::AdsType::COLLAPSIBLE_BANNER}) {
        EXPECT_EQ(facade->GetUnitAdManager(type)->Status, SDK::UnitAdManager::AdStatus::Inited) << AdsTypeName(type);
    }
    // Resume ads have no unit manager of their own. They borrow the one of another format, as the
    // resume tests below show.
    EXPECT_EQ(facade->GetUnitAdManager(SDK::AdsType::RESUME_ADS), nullptr);
    EXPECT_TRUE(facade->IsUpdateRemoteConfigSuccess);
    EXPECT_TRUE(debug.Contains("Initialized APP_OPEN Ads with Mediation: ADMOB"));
    // Loads in order: the interstitial's answer came before the first rewarded request.
    const auto loads = network->Loads();
    const auto firstRewarded = std::find_if(loads.begin(), loads.end(), [](const auto& l) { return l.format == AdFormat::Rewarded; });
    const auto firstInter = std::find_if(loads.begin(), loads.end(), [](const auto& l) { return l.format == AdFormat::Interstitial; });
    // Without a rewarded load the search returns end(), and the comparison below would hold for no
    // good reason. A missing interstitial needs no such check, since end() is not before
    // firstRewarded.
    ASSERT_NE(firstRewarded, loads.end());
    EXPECT_LT(firstInter, firstRewarded);
    // The load results ended the initialising state 2 s later.
    Seconds(2.5);
    EXPECT_EQ(State(), State::Ready);
    EXPECT_TRUE(log.Contains("Ads SDK is ready."));
}

TEST_F(AdsManagerTest, NoRemoteDeliveryMeansNoRewardedOrInterstitialCallbacks) {
    // A service whose dependency check fails never becomes ready: nothing is set up at all.
    analyticsSettings.dependencyFault = "offline";
    // The fault has to be set before this call, because Build starts the analytics service.
    Build();
    Seconds(10);
    // Both calls share one counter, so an answer from either, whether success, close or failure,
    // would make it non-zero.
    int calls = 0;
    facade->ShowRewardVideo(WatchVideoRewardType::SPIN, [&] { ++calls; }, [&](bool) { ++calls; }, [&] { ++calls; });
    facade->ShowInterstitial([&] { ++calls; }, [&] { ++calls; }, [&] { ++calls; });
    Seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(State(), State::Initializing);
    EXPECT_FALSE(facade->CanShowRewardedVideo());
}

// Each outcome of a shown video: callbacks come on the game thread, at a frame after the
// network raised the event, never inside the network's delivery.
struct RewardCase {
    // A case sets how the network treats the video and lists the callbacks expected, in order.
    // name becomes the last part of the test's name and must therefore be a valid identifier part.
    const char* name;
    bool earns;
    bool showFails;
    std::vector<std::string> expected;
};

class RewardOutcomeTest : public AdsManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardOutcomeTest, CallbacksOnTheGameThreadAFrameAfterTheNetwork) {
    const RewardCase& c = GetParam();
    Build();
    StartUp();
    // The cooldown must be over before the video is shown. Otherwise the CoolingDown check further
    // down could pass on the cooldown left from start-up.
    WaitCooldownOut();
    platform::SimulatedUnit unit;
    unit.earnsReward = c.earns;
    unit.showFails = c.showFails;
    network->SetFormat(AdFormat::Rewarded, unit);
    // The loaded video keeps the behaviour it was loaded with: load a fresh one.
    controller->RequestRewardVideoAd();
    ASSERT_TRUE(Until([&] { return facade->IsRewardedVideoLoaded(); }));

    const auto gameThread = std::this_thread::get_id();
    bool offThread = false;
    const auto note = [&](std::string text) {
        // text is copied because the callback runs long after note has returned and its parameter
        // is gone. The other captures refer to locals of the test and to the fixture, which
        // outlive the frames run below.
        return [&, text] {
            offThread |= std::this_thread::get_id() != gameThread;
            events.push_back(text);
        };
    };
    facade->ShowRewardVideo(WatchVideoRewardType::SPIN, note("success"),
                            [&](bool watched) { events.push_back(watched ? "closed(true)" : "closed(false)"); },
                            note("failed"));
    EXPECT_EQ(facade->RewardAdManager->Placement, "SPIN");
    // The state changes within the call, before the network has delivered anything.
    EXPECT_EQ(State(), State::ShowingAds);
    bool deliveredInsideNetwork = false;
    // These 120 steps are two seconds of the fixture's Frame(), taken apart into its two halves.
    // Comparing the number of events between them tells a callback made during the network's
    // delivery from one made during the game's frame.
    for (int i = 0; i < 120; ++i) {
        const std::size_t before = events.size();
        network->Advance(1.0 / 60.0);
        deliveredInsideNetwork |= events.size() != before;
        engine.RunFrame();
    }
    EXPECT_EQ(events, c.expected);
    EXPECT_FALSE(offThread);
    EXPECT_FALSE(deliveredInsideNetwork);
    // A video that failed to show has no close, so the restart is checked for the other two
    // outcomes, including the one closed early without a reward.
    if (!c.showFails) {
        EXPECT_EQ(facade->InterstitialAdManager->CooldownSystem()->State, SDK::CooldownSystem::CooldownState::CoolingDown)
            << "every closed video restarts the interstitial cooldown";
    }
    // The end of an ad leads back to Ready after a wait of about 2 s, which this outlasts.
    Seconds(2.5);
    EXPECT_EQ(State(), State::Ready);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardOutcomeTest,
                         ::testing::Values(RewardCase{"Watched", true, false, {"success", "closed(true)"}},
                                           RewardCase{"ClosedEarly", false, false, {"closed(false)"}},
                                           RewardCase{"ShowFails", true, true, {"failed"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, RewardedShortcutsAndTheirCallbacks) {
    // No frame has run when the first call below is made, so the facade is not ready and drops the
    // request without calling back, not even with failed.
    Build();
    // Not ready yet: nothing.
    facade->ShowRewardVideo("WIN_BOX", Note("success"), NoteClosed("closed"), Note("failed"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(debug.Contains("Reward Ad is not ready"));
    StartUp();
    facade->IsCheatAds = true;
    // The cheat switch gives success at once, with no ad and no close. It is turned off right
    // after, so that the second call tests removed ads and nothing else.
    facade->ShowRewardVideo("WIN_BOX", Note("cheat success"), NoteClosed("closed"));
    facade->IsCheatAds = false;
    facade->SetRemoveAds(true);
    // CanShowRewardedVideo answers false, yet ShowRewardVideo still grants the reward. A caller
    // that hides its button on this answer also hides the free reward.
    EXPECT_FALSE(facade->CanShowRewardedVideo()) << "inactive once ads are removed";
    facade->ShowRewardVideo("WIN_BOX", Note("granted"), NoteClosed("closed"));
    // Leaves time for a late "closed" to turn up. Neither shortcut may send one.
    Seconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"cheat success", "granted"}));
}

TEST_F(AdsManagerTest, InterstitialAnswersUnderItsCooldownAndRules) {
    // The remote values must be written before Build, which starts the service that reads them.
    Remote({{"ads_interval", 30}});
    Build();
    // The order of callbacks here is closed, success, failed, while ShowRewardVideo takes success,
    // closed, failed. Swapped arguments can compile unnoticed where the types fit.
    facade->ShowInterstitial(Note("closed"), Note("success"), Note("failed"));
    EXPECT_TRUE(events.empty()) << "before remote configuration";
    StartUp();
    Seconds(1);
    facade->ShowInterstitial(Note("closed"), Note("success"), Note("failed"));
    // Both answers come within the call, without a frame. A caller that goes on after the ad
    // therefore goes on during the cooldown too.
    EXPECT_EQ(events, (std::vector<std::string>{"success", "closed"}));
    EXPECT_TRUE(debug.Contains("Ad skipped due to cooldown. Cooldown time: "));
    EXPECT_FALSE(facade->CanShowInterstitialAd());
    EXPECT_TRUE(facade->IsInterstitialAdLoaded()) << "the cooldown is not looked at";

    // Skipping the cooldown shows the loaded ad; its close restarts the cooldown.
    events.clear();
    facade->ShowInterstitial(Note("closed"), Note("success"), Note("failed"), true, true);
    EXPECT_EQ(State(), State::ShowingAds);
    ASSERT_TRUE(Until([&] { return Seen("closed"); }));
    EXPECT_EQ(events, (std::vector<std::string>{"success", "closed"}));
    // The new cooldown comes from ads_interval, 30 s. The tolerance covers the little that may
    // have run since the close.
    EXPECT_NEAR(facade->InterstitialAdManager->CooldownSystem()->CooldownTime, 30.0f, 1.0f);

    // The cheat switch: success once, no close.
    events.clear();
    facade->IsCheatAds = true;
    facade->ShowInterstitial(Note("closed"), Note("success"), Note("failed"));
    facade->IsCheatAds = false;
    EXPECT_EQ(events, (std::vector<std::string>{"success"}));
}

TEST_F(AdsManagerTest, InterstitialWithoutAdFailsAndRemovedAdsAnswerClosedThenSuccess) {
    Remote({{"ads_interval", 1}});
    Build();
    platform::SimulatedUnit empty;
    // A fill rate of 0 means no load succeeds. It is set before the first frame, so the first
    // request already comes back empty.
    empty.fillRate = 0.0;
    network->SetFormat(AdFormat::Interstitial, empty);
    // StartUp cannot be used here: it waits for a loaded interstitial, which this network does not
    // deliver.
    ASSERT_TRUE(Until([&] { return facade->IsReady && facade->InterstitialAdManager->IsReady; }));
    // With the cooldown running, the call below would answer success and closed instead of failed.
    WaitCooldownOut();
    facade->ShowInterstitial(Note("closed"), Note("success"), Note("failed"));
    EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
    events.clear();
    // Kept as removed across the set: the check comes after the cooldown's.
    facade->IsRemoveAds = true;
    facade->ShowInterstitial(Note("closed"), Note("success"), Note("failed"));
    // The order is the reverse of the cooldown's answer, which is success and then closed. Code
    // that relies on which comes last must treat the two cases apart.
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "success"}));
}

TEST_F(AdsManagerTest, QuestClaimShowsTheInterstitialWhenLoadedAndAllowed) {
    Remote({{"ads_interval", 1}});
    Build();
    StartUp();
    WaitCooldownOut();
    // Plays the part of the caller's own rule about removed ads, so the condition below has the
    // shape a quest screen would use.
    const bool profileRemovesAds = false;
    ASSERT_TRUE(facade->IsInterstitialAdLoaded());
    if (facade->IsInterstitialAdLoaded() && !profileRemovesAds) facade->ShowInterstitial();
    EXPECT_EQ(State(), State::ShowingAds);
    // Taken while the ad is showing, so the increase waited for is a load requested afterwards.
    const int before = Count(AdFormat::Interstitial);
    ASSERT_TRUE(Until([&] { return Count(AdFormat::Interstitial) > before; })) << "the next one loads after the close";
}

TEST_F(AdsManagerTest, FailedInterstitialShowLoadsAgain) {
    Remote({{"ads_interval", 1}});
    Build();
    StartUp();
    WaitCooldownOut();
    platform::SimulatedUnit failing;
    failing.showFails = true;
    network->SetFormat(AdFormat::Interstitial, failing);
    // Replaces the ad loaded at start-up, which would show normally, with one that fails on show.
    controller->RequestInterstitialAd();
    ASSERT_TRUE(Until([&] { return facade->IsInterstitialAdLoaded(); }));
    // The loaded ad keeps its failing behaviour, while the next load gets a normal unit. Left out,
    // the reloaded ad would be one that fails as well.
    network->SetFormat(AdFormat::Interstitial, {});
    const int before = Count(AdFormat::Interstitial);
    facade->ShowInterstitial(Note("closed"), Note("success"), Note("failed"), true, true);
    ASSERT_TRUE(Until([&] { return Seen("failed"); }));
    // When the failure is reported the loader is already back in ReadyToLoad. The new request
    // follows in later frames.
    EXPECT_EQ(facade->InterstitialAdManager->AutoLoad()->State, SDK::AutoLoadSystem::LoadState::ReadyToLoad);
    ASSERT_TRUE(Until([&] { return Count(AdFormat::Interstitial) > before && facade->IsInterstitialAdLoaded(); }));
}

TEST_F(AdsManagerTest, FailingLoadsBackOffAndAZeroLatencyResultIsNeverLost) {
    Build();
    platform::SimulatedUnit failing;
    failing.fillRate = 0.0;
    // With no latency the failure can arrive as soon as the request is made. If the loader took up
    // its waiting state after that, the result would be lost and no second request would come.
    failing.loadLatency = 0.0;
    network->SetFormat(AdFormat::Interstitial, failing);
    ASSERT_TRUE(Until([&] { return Count(AdFormat::Interstitial) == 1; }, 30.0));
    std::vector<float> at{host::Time::unscaledTime()};
    // The time of each request is noted. Five times give the four gaps compared below.
    while (at.size() < 5) {
        const int before = Count(AdFormat::Interstitial);
        ASSERT_TRUE(Until([&] { return Count(AdFormat::Interstitial) > before; }, 30.0));
        at.push_back(host::Time::unscaledTime());
    }
    // The gaps fit 2 + 2^n seconds for n = 1 to 4: 2 + 2, 2 + 4, 2 + 8 and 2 + 16. The tolerance
    // of 0.1 s is about six frames.
    const std::vector<float> spacing{4, 6, 10, 18};
    for (std::size_t i = 0; i < spacing.size(); ++i) EXPECT_NEAR(at[i + 1] - at[i], spacing[i], 0.1f) << i;

    // A success resets the exponent.
    network->SetFormat(AdFormat::Interstitial, {});
    // The fifth failure has already set the next wait, which would be 2 + 32 = 34 s by the same
    // pattern. The 80 s limit leaves room for it.
    ASSERT_TRUE(Until([&] { return facade->IsInterstitialAdLoaded(); }, 80.0));
    EXPECT_EQ(facade->InterstitialAdManager->AutoLoad()->IntervalTime, 0);
}

TEST_F(AdsManagerTest, MarkShowingAdsTimersEachEndInReady) {
    Build();
    StartUp();
    Seconds(3);
    facade->MarkShowingAds(true);
    // Starts the first timer of about 2 s, at time 0. The second ad starts at 1 s and ends at 1.5
    // s, which starts another timer. The check comes at 2.1 s, after the first has ended and well
    // before the second would at 3.5 s.
    facade->MarkShowingAds(false);
    Seconds(1);
    facade->MarkShowingAds(true);
    Seconds(0.5);
    facade->MarkShowingAds(false);
    Seconds(0.6);
    EXPECT_EQ(State(), State::Ready) << "the first timer ends in Ready although an ad started since";
}

TEST_F(AdsManagerTest, LifecycleIsDebouncedAndFocusCounts) {
    Build();
    StartUp();
    facade->OnApplicationPause(true);
    Seconds(0.1);
    // Losing the focus right after the pause belongs to the same move to the background, so the
    // two events must give one log line.
    facade->OnApplicationFocus(false);
    Seconds(1);
    EXPECT_EQ(Shown("[Lifecycle] Enter Background"), 1);
    EXPECT_TRUE(facade->InterstitialAdManager->IsPaused);
    // Focus back while still paused: still background.
    facade->OnApplicationFocus(true);
    Seconds(1);
    EXPECT_EQ(Shown("[Lifecycle] Enter Foreground"), 0);
    // Ends the pause with the focus already back. The foreground needs both: not paused, and
    // focused.
    facade->OnApplicationPause(false);
    Seconds(1);
    EXPECT_EQ(Shown("[Lifecycle] Enter Foreground"), 1);
    // Focus lost alone sends the app to the background.
    facade->OnApplicationFocus(false);
    Seconds(1);
    // Shown counts lines since the start of the test, so 2 means one more than before.
    EXPECT_EQ(Shown("[Lifecycle] Enter Background"), 2);
}

TEST_F(AdsManagerTest, AppOpenAtColdStartAndItsSpacing) {
    host::LogCapture log;
    Build(true);
    // StartUp is not used, because the cold-start ad has to be caught while it is showing.
    ASSERT_TRUE(Until([&] { return State() == State::ShowingAds; }, 10.0)) << "the cold-start ad shows";
    ASSERT_TRUE(Until([&] { return facade->IsAppOpenAdsLoaded(); }, 10.0)) << "reloaded after its close";
    Seconds(3);
    // An ad is loaded, as the wait above has shown, so the spacing is what refuses this call.
    facade->ShowAppOpenAds();
    EXPECT_NE(State(), State::ShowingAds) << "within 20 s of the last show";
    Seconds(20);
    facade->ShowAppOpenAds();
    EXPECT_EQ(State(), State::ShowingAds);
    // One line for the cold start and one for the last call. The refused call in between does not
    // log a start.
    EXPECT_EQ(log.Count("[AOA] Start Show App Open Ads"), 2u);
}

TEST_F(AdsManagerTest, NoColdStartAdWithoutTheSwitch) {
    {
        host::LogCapture log;
        Build(false);
        Seconds(8);
        // The ad being loaded matters: without it the missing show would prove nothing about the
        // switch.
        EXPECT_TRUE(facade->IsAppOpenAdsLoaded());
        EXPECT_FALSE(log.Contains("[AOA] Start Show App Open Ads"));
    }
}

TEST_F(AdsManagerTest, NoColdStartAdWhenTheLoadIsLate) {
    host::LogCapture log;
    platform::SimulatedUnit slow;
    slow.loadLatency = 6.0;
    // Set before Build, so the very first app-open load takes the 6 s.
    network->SetFormat(AdFormat::AppOpen, slow);
    Build(true);
    Seconds(12);
    // The switch is on and the ad did arrive, but too late for the cold start. It stays loaded for
    // a later call.
    EXPECT_TRUE(facade->IsAppOpenAdsLoaded());
    EXPECT_FALSE(log.Contains("[AOA] Start Show App Open Ads"));
}

TEST_F(AdsManagerTest, ResumeAdsFollowTheirRemoteRules) {
    Remote({{"ads_resume_pause_time", 5}, {"ads_resume_capping_time", 10}, {"ads_interval", 100}});
    Build();
    StartUp();
    Seconds(12);
    ASSERT_TRUE(facade->IsAppOpenAdsLoaded());
    // Background adds half a second of frames before the clock jumps, so this is about 4.5 s away,
    // below the remote limit of 5. The later call with 6 comes to about 6.5 s and passes.
    Background(4);
    Seconds(2);
    EXPECT_NE(State(), State::ShowingAds) << "four seconds away is too short";
    Background(6);
    ASSERT_TRUE(Until([&] { return State() == State::ShowingAds; }, 3.0)) << "an app-open ad after the panel's wait";
    EXPECT_TRUE(debug.Contains("Ad shown successfully"));
    // The loading panel must be gone before the app is sent away again, so that the next refusal
    // is due to the capping time and not to a resume ad still in progress.
    ASSERT_TRUE(Until([&] { return debug.Contains("Close Loading Panel"); }, 5.0));
    Seconds(3);
    Background(6);
    Seconds(2);
    EXPECT_NE(State(), State::ShowingAds) << "within the capping time of the last resume ad";
}

TEST_F(AdsManagerTest, ResumeAdsCanUseTheInterstitialDespiteItsCooldown) {
    Remote({{"ads_resume_type", "INTERSTITIAL"}, {"ads_interval", 100}});
    Build();
    StartUp();
    Seconds(12);
    // Shows that the normal path is closed at this moment, so the ad below can only come from the
    // resume path passing over the cooldown.
    EXPECT_FALSE(facade->CanShowInterstitialAd()) << "the cooldown runs";
    Background(6);
    ASSERT_TRUE(Until([&] { return State() == State::ShowingAds; }, 3.0));
    ASSERT_TRUE(Until([&] { return facade->ResumeAdManager->SelectedAdManager.Get() ==
                                   static_cast<SDK::UnitAdManager*>(facade->InterstitialAdManager.Get()); }, 0.1));
}

TEST_F(AdsManagerTest, ResumeAdsSwitchedOffOrTooSoonAfterLaunch) {
    Remote({{"ads_resume_active", false}});
    Build();
    StartUp();
    Seconds(12);
    // Six seconds away would be long enough under the default rules used in the previous test, so
    // the switch has to be what prevents the ad.
    Background(6);
    Seconds(3);
    EXPECT_NE(State(), State::ShowingAds);
    EXPECT_FALSE(facade->ResumeAdManager->IsActive);
}

TEST_F(AdsManagerTest, BannerRefreshesOnceAndWaitsForReadiness) {
    Remote({{"banner_auto_refresh", true}, {"banner_auto_refresh_time", 15}});
    Build();
    Seconds(0.5);
    facade->ShowBannerAds();
    EXPECT_FALSE(facade->BannerAdManager->IsShowingAd()) << "nothing before the queue has drained";
    ASSERT_TRUE(Until([&] { return facade->IsReady; }));
    // The call made before IsReady showed nothing, so the banner is asked for again.
    facade->ShowBannerAds();
    EXPECT_TRUE(facade->BannerAdManager->IsShowingAd());
    // The remote values arrive while it shows: one refresh 15 s later.
    facade->UpdateRemoteConfigs();
    Seconds(1);
    ASSERT_TRUE(facade->BannerAdManager->IsRefreshing());
    const int before = Count(AdFormat::Banner);
    Seconds(15);
    EXPECT_EQ(Count(AdFormat::Banner), before + 1);
    EXPECT_FALSE(facade->BannerAdManager->IsShowingAd()) << "destroyed, so the loop has ended";
    // Longer than one refresh interval: a loop still running would have requested a second banner
    // by now, and the count would be before + 2.
    Seconds(16);
    EXPECT_EQ(Count(AdFormat::Banner), before + 1);
    facade->ShowBannerAds();
    facade->HideBannerAds();
    EXPECT_FALSE(facade->BannerAdManager->IsShowingAd());
    EXPECT_TRUE(debug.Contains("Banner HideAd"));
}

TEST_F(AdsManagerTest, CollapsibleAndMRec) {
    Build();
    StartUp();
    // No remote value is given in this test, so the refresh is switched on by hand before the
    // banner shows.
    facade->CollapsibleBannerAdManager->IsAutoRefresh = true;
    facade->ShowCollapsibleBannerAds();
    EXPECT_TRUE(facade->IsCollapsibleBannerShowing());
    EXPECT_TRUE(facade->CollapsibleBannerAdManager->IsRefreshing());
    facade->HideCollapsibleBannerAds();
    EXPECT_FALSE(facade->CollapsibleBannerAdManager->IsRefreshing());
    EXPECT_TRUE(facade->CanShowMRecAd());
    facade->ShowBannerAds();
    facade->ShowMRecAds();
    EXPECT_FALSE(facade->BannerAdManager->IsShowingAd()) << "the MREC hides the banner";
    facade->IsCheatAds = true;
    // The close and failure callbacks are null here. With the cheat switch on, success is the one
    // answer and the others are not needed.
    facade->MRecAdManager->CallToShowAd("", nullptr, Note("mrec success"), nullptr, false, false);
    EXPECT_EQ(events, (std::vector<std::string>{"mrec success"}));
}

TEST_F(AdsManagerTest, RemovedAdsAtStartSkipInitAndEveryLaterCallIsHarmless) {
    // Written before Build, because the facade reads it when it is added to the scene: IsRemoveAds
    // is already true below without a frame.
    host::PlayerPrefs::SetInt(SDK::AdsManager::kRemoveAdsKey, 1);
    Build();
    EXPECT_TRUE(facade->IsRemoveAds);
    Seconds(10);
    // The queue still drains and IsReady still becomes true, so code waiting for it does not hang
    // for a player who removed ads.
    ASSERT_TRUE(facade->IsReady);
    for (SDK::AdsType type : {SDK::AdsType::BANNER, SDK::AdsType::INTERSTITIAL, SDK::AdsType::REWARDED,
                              SDK::AdsType::MREC, SDK::AdsType::APP_OPEN, SDK::AdsType::COLLAPSIBLE_BANNER}) {
        EXPECT_EQ(facade->GetUnitAdManager(type)->Status, SDK::UnitAdManager::AdStatus::NotInited) << AdsTypeName(type);
    }
    EXPECT_EQ(Count(AdFormat::Interstitial) + Count(AdFormat::Rewarded) + Count(AdFormat::AppOpen), 0);
    // The cooldown system is made during initialisation, which was skipped. The resets below
    // therefore have to cope with its absence.
    EXPECT_EQ(facade->InterstitialAdManager->CooldownSystem(), nullptr);
    facade->ResetAdsInterstitialCappingTime();
    facade->InterstitialAdManager->StopAdCooldown();
    facade->SetRemoveAds(true);
    // Removing ads later in a session differs: there the managers were initialised and this call
    // grants the reward. Here it gives no answer, so a caller must not wait for one.
    facade->ShowRewardVideo("SPIN", Note("success"));
    facade->ShowInterstitial(Note("closed"), Note("success"), Note("failed"));
    Seconds(1);
    EXPECT_TRUE(events.empty()) << "never made ready: no answer";
    EXPECT_EQ(host::PlayerPrefs::GetInt(SDK::AdsManager::kRemoveAdsKey), 1);
}

TEST_F(AdsManagerTest, InterstitialManagerWithoutControllerAnswersFalse) {
    // Build is not called, so this manager has no controller and no facade. The queries must
    // answer false, and the calls after them must simply return.
    host::GameObject& object = host::GameObject::Create("Lone");
    SDK::InterstitialAdManager& manager = object.AddComponent<SDK::InterstitialAdManager>();
    EXPECT_FALSE(manager.IsLoaded());
    EXPECT_FALSE(manager.IsAdReady());
    manager.RequestAd();
    manager.Show();
    manager.ResetCooldown();
    manager.OnRemoveAd();
}

TEST_F(AdsManagerTest, WithoutPrioritisationAppOpenLeavesTheControllerOrderButLeadsTheUnits) {
    Build();
    // Set before the first frame, so the start-up sequence has not yet worked with the other
    // value.
    facade->PrioritizeAppOpenAndThrottleLoads = false;
    Seconds(1);
    const auto order = facade->BuildMediationInitOrder();
    // App open is missing from the order in which controllers are started, yet its unit is the
    // first to be initialised, as the last check shows. The two orders are separate.
    EXPECT_EQ(std::find(order.begin(), order.end(), SDK::AdsType::APP_OPEN), order.end());
    EXPECT_EQ(order.front(), SDK::AdsType::BANNER);
    EXPECT_EQ(facade->DelayBetweenAdInits, 0.0f);
    ASSERT_TRUE(Until([&] { return facade->IsReady; }, 2.0)) << "one frame between the units";
    const auto lines = debug.Lines();
    // rfind with position 0 tests whether the line starts with the text, without searching the
    // rest of it.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Initialized ", 0) == 0; });
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*first, "Initialized APP_OPEN Ads with Mediation: ADMOB");
}

// A second network that only notes when it is started.
class NotingController : public SDK::AdsMediationController {
public:
    void Init() override { startedAtFrame = host::Time::frameCount(); }
    SDK::AdsMediationType GetAdsMediationType() const override { return SDK::AdsMediationType::IRONSOURCE; }
    // -1 means not started yet. The test below waits until it turns into a frame number.
    long long startedAtFrame = -1;
};

TEST_F(AdsManagerTest, WithoutPrioritisationControllersStartOneFrameApart) {
    Build();
    facade->PrioritizeAppOpenAndThrottleLoads = false;
    NotingController& other = host::GameObject::Create("Other").AddComponent<NotingController>();
    facade->AdsMediationControllers.emplace_back(other);
    // Puts one format on the second network, so that controller is started when the rewarded
    // format's turn comes.
    facade->SDKSetup.rewardedAdsMediationType = SDK::AdsMediationType::IRONSOURCE;
    long long setUpAtFrame = -1;
    ASSERT_TRUE(Until([&] {
        // The setup pointer arriving in the reward manager marks the frame in which the facade was
        // set up. The condition runs between frames, so the first frame with the pointer set is
        // the one noted.
        if (setUpAtFrame < 0 && facade->RewardAdManager->SDKSetup != nullptr) setUpAtFrame = host::Time::frameCount();
        return other.startedAtFrame >= 0;
    }, 5.0));
    // Banner in the set-up frame, interstitial in the next, rewarded in the one after: two
    // one-frame waits, no real-time spacing.
    EXPECT_EQ(other.startedAtFrame - setUpAtFrame, 2);
}

TEST_F(AdsManagerTest, FirstOpenAndASecondFacade) {
    Build();
    EXPECT_TRUE(facade->IsFirstOpen);
    EXPECT_EQ(host::PlayerPrefs::GetInt("first_open"), 1);
    host::GameObject& later = host::GameObject::Create("Later");
    later.AddComponent<SDK::AdsManager>();
    // The second facade gives way at once by destroying its own object, without a frame in
    // between, and the shared instance stays the first one.
    EXPECT_TRUE(later.IsDestroyed());
    EXPECT_EQ(SDK::AdsManager::Instance(), facade);
    EXPECT_TRUE(facade->IsPassLevelToShowInterstitial(2));
    EXPECT_FALSE(facade->IsPassLevelToShowInterstitial(1));
}

}  // namespace
}  // namespace quintet
