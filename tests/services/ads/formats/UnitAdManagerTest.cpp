// The managers' shared services against a controller that answers at once.
#include <gtest/gtest.h>

#include "host/time/Time.h"
#include "services/ads/DebugAds.h"
#include "services/ads/formats/InterstitialAdManager.h"
#include "services/common/ServicesFixture.h"

namespace quintet {
namespace {

// Answers every interstitial request inside the request itself.
class AtOnceController : public SDK::AdsMediationController {
public:
    // The callback runs before this method returns, so the caller's code after the request
    // executes when the result is already in. The fills flag picks which of the two results it is.
    void RequestInterstitialAd() override {
        ++requests;
        SDK::Struct::Raise(fills ? InterstitialCallbacks.LoadedSuccess : InterstitialCallbacks.LoadedFail);
    }
    bool IsInterstitialLoaded() override { return false; }
    SDK::AdsMediationType GetAdsMediationType() const override { return SDK::AdsMediationType::ADMOB; }
    int requests = 0;
    bool fills = false;
};

class UnitAdManagerTest : public testing::ServicesFixture {
protected:
    // Construction ends with one request already made and failed, since fills starts out false;
    // the tests count on from there.
    UnitAdManagerTest() {
        host::GameObject& object = host::GameObject::Create("Units");
        controller = &object.AddComponent<AtOnceController>();
        manager = &object.AddComponent<SDK::InterstitialAdManager>();
        config.adsType = SDK::AdsType::INTERSTITIAL;
        config.adsMediations.emplace_back(*controller);
        setup.interstitialAdsMediationType = SDK::AdsMediationType::ADMOB;
        manager->Setup(&config, &setup, controller);
        manager->Init();
        manager->UpdateRemoteConfigValue();
    }
    // Turns seconds into frames at 60 per second; adding 0.5 rounds to the nearest, so 10.5 s is
    // 630 frames.
    void Seconds(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    SDK::AdsConfig config;
    SDKSetup setup;
    AtOnceController* controller = nullptr;
    SDK::InterstitialAdManager* manager = nullptr;
};

TEST_F(UnitAdManagerTest, AResultInsideTheRequestIsNotOverwrittenByLoading) {
    EXPECT_EQ(controller->requests, 1);
    EXPECT_EQ(manager->AutoLoad()->State, SDK::AutoLoadSystem::LoadState::Failed);
    // The gaps of 4 and 6 s fit 1 + 2 + 1 and 1 + 4 + 1, a wait that doubles after a failure. The
    // next wait, 8, puts the fourth request at 20 s, inside the 20.5 s run by then.
    Seconds(10.5);
    EXPECT_EQ(controller->requests, 3) << "at 0, 4 and 10 s";
    controller->fills = true;
    Seconds(10);
    EXPECT_EQ(controller->requests, 4) << "the next after 1 + 8 + 1 s";
    EXPECT_EQ(manager->AutoLoad()->State, SDK::AutoLoadSystem::LoadState::Loaded);
    EXPECT_EQ(manager->AutoLoad()->IntervalTime, 0);
}

TEST_F(UnitAdManagerTest, CooldownRunsInGameTimeAndEachStartAddsACountdown) {
    SDK::CooldownSystem& cooldown = *manager->CooldownSystem();
    cooldown.SetMaxCooldown(30.0f);
    // Stopping first leaves a single countdown from the start below. At time scale 2, 14.5 s count
    // 29 of the 30 and 15.5 s count 31.
    cooldown.StopCooldown();
    cooldown.StartCooldown();
    host::Time::SetTimeScale(2.0f);
    Seconds(14.5);
    EXPECT_FALSE(cooldown.IsCooldownFinished());
    Seconds(1);
    EXPECT_TRUE(cooldown.IsCooldownFinished());
    host::Time::SetTimeScale(0.0f);
    manager->ResetCooldown();
    Seconds(5);
    EXPECT_FLOAT_EQ(cooldown.CooldownTime, 30.0f) << "time scale 0 stops the count";
    host::Time::SetTimeScale(1.0f);
    cooldown.StartCooldown();
    Seconds(15.5);
    EXPECT_TRUE(cooldown.IsCooldownFinished()) << "two countdowns count twice as fast";
    // A stop of either service ends both services' routines.
    manager->AutoLoad()->StopAutoLoad();
    manager->ResetCooldown();
    // 40 s would outlast the 30 s cooldown if a routine were still counting; ResetCooldown by
    // itself starts none.
    Seconds(40);
    EXPECT_EQ(cooldown.State, SDK::CooldownSystem::CooldownState::CoolingDown);
}

TEST_F(UnitAdManagerTest, CooldownSkipTellsTheSecondsLeftInTheirShortestForm) {
    DebugAdsCapture debug;
    host::Time::SetTimeScale(0.0f);
    manager->ResetCooldown();
    // 19.53f widened to double is slightly more than 19.53, so the message must use the shortest
    // text that names the float.
    manager->CooldownSystem()->CooldownTime = 19.53f;
    int answers = 0;
    manager->CallToShowAd("", [&] { ++answers; }, [&] { ++answers; }, nullptr, true, false);
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(debug.Contains("Ad skipped due to cooldown. Cooldown time: 19.53 seconds"));
    host::Time::SetTimeScale(1.0f);
}

TEST_F(UnitAdManagerTest, WithoutTheAnalyticsServiceTheRegisteredDefaultsStand) {
    EXPECT_FLOAT_EQ(manager->MaxCappingAdsCooldown, 30.0f);
    EXPECT_EQ(manager->LevelToShowInterstitial, 3);
}

}  // namespace
}  // namespace quintet
