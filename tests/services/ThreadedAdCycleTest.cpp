// Full ad cycles with the simulated network on its own thread, as a real SDK delivers: the
// ThreadSanitizer pass of CI runs these.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "services/AdsFixture.h"

namespace quintet {
namespace {

class ThreadedAdCycleTest : public testing::AdsFixture {
protected:
    ThreadedAdCycleTest() : AdsFixture(true) {}

    // Runs frames until the condition holds or the time is up.
    template <class Condition>
    bool FramesUntil(Condition done) {
        // The deadline is in real time because the network answers from its own thread at its own
        // pace, so a number of frames would say nothing about how long it had. The condition is
        // tested before the first frame, and one that already holds costs none.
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
    // Callbacks are handed over before Init, so they are in place when the first event can arrive.
    controller->InitRewardVideoAd(Note("r completed"), NoteClosed("r closed"), Note("r loaded"), Note("r failed"),
                                  Note("r start"));
    controller->InitInterstitialAd(Note("i closed"), Note("i loaded"), Note("i failed"), Note("i shown"),
                                   Note("i show failed"));
    controller->Init();
    ASSERT_TRUE(FramesUntil([&] { return controller->Status == SDK::AdsMediationController::MediationStatus::Inited; }));

    for (int round = 0; round < 3; ++round) {
        // Without this, "r closed(true)" from the previous round would end the wait below at once
        // and the later rounds would check old events.
        events.clear();
        controller->RequestRewardVideoAd();
        controller->RequestInterstitialAd();
        ASSERT_TRUE(FramesUntil([&] { return controller->IsRewardVideoLoaded() && controller->IsInterstitialLoaded(); }));
        controller->ShowRewardVideoAd();
        controller->ShowInterstitialAd();
        ASSERT_TRUE(FramesUntil([&] { return Seen("r closed(true)") && Seen("i closed"); }));
        const auto completed = std::find(events.begin(), events.end(), "r completed");
        const auto closed = std::find(events.begin(), events.end(), "r closed(true)");
        // This also catches a missing reward: find then returns end(), which is not before closed.
        EXPECT_LT(completed, closed) << "the reward comes before the close";
        EXPECT_TRUE(Seen("i shown"));
    }
    // Three rounds with two shown ads make six impressions. They are waited for, since they may
    // arrive after the closes.
    ASSERT_TRUE(FramesUntil([&] { return impressions.size() >= 6; }));
}

}  // namespace
}  // namespace quintet
