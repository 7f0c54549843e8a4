/*
 * Exercises an in-process ad network that queues loads, shows, banner and consent calls and
 * answers them later. Most tests turn threading off and drive delivery by hand: Advance moves the
 * network's clock forward, and RunPending delivers what is waiting. Callbacks write into locals
 * captured by reference, which the assertions read once delivery has run. The last two tests use
 * threaded mode, where the locals have to be atomic and the test has to wait or destroy the
 * network before it reads them.
 */
#include "platform/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace quintet::platform {
namespace {

// With threading off nothing is delivered until the test calls Advance or RunPending, which keeps
// the moment of each callback under the test's control.
SimulatedNetworkSettings Manual() {
    SimulatedNetworkSettings settings;
    settings.threaded = false;
    return settings;
}

// Keeps answered apart from ad and error, so that a test can tell a callback that has not run yet
// from one that ran.
struct Loaded {
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> error;
    bool answered = false;
};

// The returned callback keeps a reference to the slot, so the slot must stay in place until the
// answer has been delivered. The whole slot is overwritten, which means a second answer would
// replace the first.
FullScreenLoaded Into(Loaded& slot) {
    return [&slot](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        slot = Loaded{std::move(ad), std::move(error), true};
    };
}

TEST(SimulatedAdNetworkTest, LoadsAnswerAfterTheirLatencyPerUnitAndFormat) {
    SimulatedAdNetwork network(Manual());
    SimulatedUnit slow;
    slow.loadLatency = 2.0;
    SimulatedUnit empty;
    empty.fillRate = 0.0;
    network.SetFormat(AdFormat::Interstitial, slow);
    network.SetUnit("unit-empty", empty);

    Loaded a, b, c;
    network.LoadInterstitial("unit-a", {}, Into(a));
    network.LoadInterstitial("unit-empty", {}, Into(b));
    network.LoadInterstitial("", {}, Into(c));
    EXPECT_FALSE(a.answered) << "never inside the call";
    // One second is half of the format's latency of 2.0, so a and c still wait, while b answers on
    // the settings of its own unit. The second Advance brings the total to 2.0 and releases the
    // others.
    network.Advance(1.0);
    EXPECT_FALSE(a.answered);
    EXPECT_TRUE(b.answered) << "the unit's own setting wins over the format's";
    EXPECT_FALSE(c.answered);
    network.Advance(1.0);
    ASSERT_TRUE(a.answered);
    EXPECT_TRUE(a.ad && !a.error);
    EXPECT_TRUE(!b.ad && b.error);
    EXPECT_TRUE(!c.ad && c.error) << "an empty unit id never loads";
    EXPECT_EQ(network.Loads().size(), 3u);
}

TEST(SimulatedAdNetworkTest, FillRateDrawsAreSeeded) {
    // Each run builds a new network, so the draws start afresh from the seed. The result holds one
    // character per load in request order, for example "101" when the first and third loads were
    // filled.
    auto run = [](std::uint64_t seed, double fillRate, int loads) {
        SimulatedNetworkSettings settings = Manual();
        settings.seed = seed;
        SimulatedUnit unit;
        unit.fillRate = fillRate;
        settings.formats[AdFormat::Rewarded] = unit;
        SimulatedAdNetwork network(settings);
        // The vector gets its full size up front because Into keeps references to its elements;
        // growing it later could move them and leave the callbacks with dangling references.
        std::vector<Loaded> slots(static_cast<std::size_t>(loads));
        for (auto& slot : slots) network.LoadRewarded("r", {}, Into(slot));
        network.RunPending();
        std::string pattern;
        for (const auto& slot : slots) pattern += slot.ad ? '1' : '0';
        return pattern;
    };
    EXPECT_EQ(run(7, 0.5, 40), run(7, 0.5, 40));
    // For independent draws at rate 0.5, two patterns of 40 characters agree by chance once in
    // 2^40, so a match here would mean the seed is ignored.
    EXPECT_NE(run(7, 0.5, 40), run(8, 0.5, 40));
    // Over 4,000 draws the share filled is the rate within 0.03 (about four standard deviations).
    for (const double rate : {0.1, 0.5, 0.85}) {
        const std::string pattern = run(7, rate, 4000);
        const double filled = static_cast<double>(std::count(pattern.begin(), pattern.end(), '1')) / 4000.0;
        EXPECT_NEAR(filled, rate, 0.03) << "fill rate " << rate;
    }
}

TEST(SimulatedAdNetworkTest, ARewardedShowOpensPaysEarnsAndClosesOnce) {
    SimulatedAdNetwork network(Manual());
    Loaded loaded;
    network.LoadRewarded("r", {}, Into(loaded));
    network.RunPending();
    ASSERT_TRUE(loaded.ad);
    std::vector<std::string> events;
    AdEvents handlers;
    handlers.opened = [&] { events.push_back("opened"); };
    handlers.paid = [&](AdValue value) { events.push_back("paid " + std::to_string(value.valueMicros)); };
    handlers.closed = [&] { events.push_back("closed"); };
    loaded.ad->SetEvents(handlers);
    EXPECT_TRUE(loaded.ad->CanShowAd());
    loaded.ad->Show([&](Reward) { events.push_back("earned"); });
    EXPECT_FALSE(loaded.ad->CanShowAd()) << "an ad shows once";
    // The second Show is made on an ad that is already used. Its callback would record "again", so
    // the exact list below also proves that it adds no event and no reward.
    loaded.ad->Show([&](Reward) { events.push_back("again"); });
    network.RunPending();
    // The order is part of the check: the reward is earned before the ad closes.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid 1000", "earned", "closed"}));
}

TEST(SimulatedAdNetworkTest, ShowOutcomesAreSettable) {
    SimulatedAdNetwork network(Manual());
    SimulatedUnit failing;
    failing.showFails = true;
    SimulatedUnit quitter;
    quitter.earnsReward = false;
    network.SetUnit("fails", failing);
    network.SetUnit("quits", quitter);
    Loaded a, b;
    network.LoadRewarded("fails", {}, Into(a));
    network.LoadRewarded("quits", {}, Into(b));
    network.RunPending();
    std::vector<std::string> events;
    AdEvents handlers;
    handlers.failedToShow = [&](AdError) { events.push_back("failed"); };
    handlers.closed = [&] { events.push_back("closed"); };
    // Both ads share one set of handlers and one log, so pending work is run between the two shows
    // to keep the events of the first ahead of those of the second. The failing ad reports neither
    // a reward nor a close; the other closes without a reward.
    a.ad->SetEvents(handlers);
    b.ad->SetEvents(handlers);
    a.ad->Show([&](Reward) { events.push_back("earned"); });
    network.RunPending();
    b.ad->Show([&](Reward) { events.push_back("earned"); });
    network.RunPending();
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "closed"}));
}

TEST(SimulatedAdNetworkTest, ADestroyedAdRaisesNothing) {
    SimulatedAdNetwork network(Manual());
    Loaded loaded;
    network.LoadInterstitial("i", {}, Into(loaded));
    network.RunPending();
    int events = 0;
    AdEvents handlers;
    handlers.opened = [&] { ++events; };
    handlers.closed = [&] { ++events; };
    loaded.ad->SetEvents(handlers);
    loaded.ad->Show();
    // Destroy falls between Show and the delivery of its events, so it has to silence a show that
    // has already been requested, not just refuse later ones.
    loaded.ad->Destroy();
    network.RunPending();
    EXPECT_EQ(events, 0);
}

TEST(SimulatedAdNetworkTest, BannerViewsLoadShowThemselvesAndHide) {
    SimulatedAdNetwork network(Manual());
    auto view = network.CreateBannerView("b", AdSize::Banner(), AdPosition::Bottom);
    int loaded = 0;
    BannerEvents events;
    events.loaded = [&] { ++loaded; };
    view->SetEvents(events);
    view->LoadAd({});
    network.RunPending();
    EXPECT_EQ(loaded, 1);
    // The view became visible through its load alone, as Show has not been called yet. Hide is
    // remembered across the next load, and an explicit Show is needed to undo it.
    EXPECT_TRUE(view->IsVisible());
    view->Hide();
    EXPECT_FALSE(view->IsVisible());
    view->LoadAd({});
    network.RunPending();
    EXPECT_FALSE(view->IsVisible()) << "a hidden view stays hidden when it reloads";
    view->Show();
    EXPECT_TRUE(view->IsVisible());
}

TEST(SimulatedAdNetworkTest, ConsentAndInitialisationFollowTheirSettings) {
    SimulatedNetworkSettings settings = Manual();
    settings.consent.updateError = "offline";
    settings.initializationFails = true;
    SimulatedAdNetwork network(settings);
    std::optional<FormError> updateError;
    bool initAnswered = false, initFailed = false;
    network.Update({}, [&](std::optional<FormError> error) { updateError = error; });
    // The two failures arrive differently: the consent update passes an error object, while
    // initialisation passes an empty status. The separate initAnswered flag shows that the
    // callback ran at all.
    network.Initialize([&](std::optional<InitializationStatus> status) {
        initAnswered = true;
        initFailed = !status;
    });
    network.RunPending();
    ASSERT_TRUE(updateError);
    EXPECT_EQ(updateError->message, "offline");
    EXPECT_TRUE(initAnswered && initFailed);
    EXPECT_EQ(network.ConsentUpdates().size(), 1u);
}

TEST(SimulatedAdNetworkTest, ThreadedModeDeliversOnItsOwnThread) {
    SimulatedNetworkSettings settings;
    settings.threaded = true;
    settings.timeScale = 0.01;
    SimulatedAdNetwork network(settings);
    // These are written on the network's thread and read on the test's thread, hence the atomics.
    std::atomic<bool> answered{false};
    std::atomic<bool> otherThread{false};
    const auto caller = std::this_thread::get_id();
    network.LoadInterstitial("i", {}, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) {
        // The ad is checked as well, so a failed load delivered on another thread does not count
        // as a pass.
        otherThread = std::this_thread::get_id() != caller && ad != nullptr;
        answered = true;
    });
    // The flags are read after the network reports idle; reading them earlier would race with the
    // delivery. The five seconds bound the wait.
    ASSERT_TRUE(network.WaitUntilIdle(std::chrono::seconds(5)));
    EXPECT_TRUE(answered);
    EXPECT_TRUE(otherThread);
}

TEST(SimulatedAdNetworkTest, DestroyingTheNetworkDropsUndeliveredEvents) {
    std::atomic<int> answers{0};
    {
        // The inner block destroys the network while a load with a latency of 60 seconds is still
        // waiting. The counter lives outside the block, so it outlives the network and can be read
        // afterwards.
        SimulatedNetworkSettings settings;
        settings.threaded = true;
        SimulatedUnit slow;
        slow.loadLatency = 60.0;
        settings.formats[AdFormat::AppOpen] = slow;
        SimulatedAdNetwork network(settings);
        network.LoadAppOpen("a", {}, [&](std::shared_ptr<FullScreenAd>, std::optional<AdError>) { ++answers; });
    }
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace quintet::platform
