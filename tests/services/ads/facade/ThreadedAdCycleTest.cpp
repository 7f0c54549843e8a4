// Full ad cycles with the simulated network on its own thread, as a real SDK delivers: the
// ThreadSanitizer pass of CI runs these.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "services/ads/facade/AdsFacadeFixture.h"

namespace quintet {
namespace {

// Results come from another thread here and arrive at moments no frame count can predict, so the
// test waits on conditions instead of running a fixed number of frames.
class ThreadedAdCycleTest : public testing::AdsFixture {
protected:
    ThreadedAdCycleTest() : AdsFixture(true) {}

    // Runs frames until the condition holds or the time is up.
    template <class Condition>
    bool FramesUntil(Condition done) {
        // The limit is real time on a clock that cannot be set back, since a limit counted in
        // frames could run out before the other thread answers. The condition is tested before the
        // deadline, so one that already holds runs no frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.RunFrame();
        }
        return true;
    }

    bool Seen(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
};

TEST_F(ThreadedAdCycleTest, RewardedAndInterstitialCyclesRunOnTheGameThread) {
    MakeController();
    controller->InitRewardVideoAd(Note("r completed"), NoteClosed("r closed"), Note("r loaded"), Note("r failed"),
                                  Note("r start"));
    controller->InitInterstitialAd(Note("i closed"), Note("i loaded"), Note("i failed"), Note("i shown"),
                                   Note("i show failed"));
    controller->Init();
    ASSERT_TRUE(FramesUntil([&] { return controller->Status == SDK::AdsMediationController::MediationStatus::Inited; }));

    for (int round = 0; round < 3; ++round) {
        events.clear();
        controller->RequestRewardVideoAd();
        controller->RequestInterstitialAd();
        ASSERT_TRUE(FramesUntil([&] { return controller->IsRewardVideoLoaded() && controller->IsInterstitialLoaded(); }));
        controller->ShowRewardVideoAd();
        controller->ShowInterstitialAd();
        ASSERT_TRUE(FramesUntil([&] { return Seen("r closed(true)") && Seen("i closed"); }));
        // The wait above has found the close, so closed is a real position. A missing reward
        // leaves completed at end(), which is not less than closed, so the check fails for an
        // absent reward as well as for a late one.
        const auto completed = std::find(events.begin(), events.end(), "r completed");
        const auto closed = std::find(events.begin(), events.end(), "r closed(true)");
        EXPECT_LT(completed, closed) << "the reward comes before the close";
        EXPECT_TRUE(Seen("i shown"));
    }
    // Unlike events, impressions is not cleared between rounds: three rounds of two ads give 6.
    // They are waited for because the loop waits just for the closes.
    ASSERT_TRUE(FramesUntil([&] { return impressions.size() >= 6; }));
}

// While the base constructor runs, a virtual call cannot yet reach this override, so the
// constructor argument carries the same answer for that time.
class ThreadedFacadeCycleTest : public testing::AdsFacadeFixture {
protected:
    ThreadedFacadeCycleTest() : AdsFacadeFixture(true) {}
    bool threaded() const override { return true; }
};

TEST_F(ThreadedFacadeCycleTest, StartUpRewardedAndInterstitialThroughTheFacade) {
    Remote({{"ads_interval", 1}});
    Build();
    StartUp();
    for (int round = 0; round < 2; ++round) {
        events.clear();
        WaitCooldownOut();
        ASSERT_TRUE(Until([&] { return facade->CanShowRewardedVideo(); }));
        facade->ShowRewardVideo(WatchVideoRewardType::WIN_BOX, Note("success"), NoteClosed("closed"), Note("failed"));
        ASSERT_TRUE(Until([&] { return Seen("closed(true)"); }));
        EXPECT_EQ(events, (std::vector<std::string>{"success", "closed(true)"}));
        WaitCooldownOut();
        ASSERT_TRUE(Until([&] { return facade->CanShowInterstitialAd(); }));
        // Clears again after the rewarded part, so the exact comparison below sees the
        // interstitial's events alone and would also fail on an unexpected "i failed".
        events.clear();
        facade->ShowInterstitial(Note("i closed"), Note("i shown"), Note("i failed"));
        ASSERT_TRUE(Until([&] { return Seen("i closed"); }));
        EXPECT_EQ(events, (std::vector<std::string>{"i shown", "i closed"}));
    }
    facade->ShowBannerAds();
    EXPECT_TRUE(facade->BannerAdManager->IsShowingAd());
    EXPECT_TRUE(debug.Contains("Paid Ad Revenue - Ads Type = REWARDED"));
    EXPECT_TRUE(debug.Contains("Paid Ad Revenue - Ads Type = INTERSTITIAL"));
}

}  // namespace
}  // namespace quintet
