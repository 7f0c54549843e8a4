#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/time/Time.h"
#include "services/ads/mediation/AdsFixture.h"
#include "services/ads/facade/AdsManager.h"
#include "services/analytics/AdsTracker.h"
#include "services/ads/DebugAds.h"
#include "services/analytics/FirebaseManager.h"

namespace quintet::testing {

// The whole advertising kit on one scene object: the analytics service with its own server
// values, one AdMob controller serving every format, the seven managers and the facade.
class AdsFacadeFixture : public AdsFixture {
protected:
    explicit AdsFacadeFixture(bool threaded = false) : AdsFixture(threaded) {}

    // Call before Build: the values the remote-configuration server answers.
    void Remote(const nlohmann::json& values) {
        analyticsSettings.serverFile = dir / "remote.json";
        std::ofstream(analyticsSettings.serverFile) << values.dump();
    }

    SDK::AdsManager& Build(bool showOnColdStart = false) {
        if (analyticsSettings.serverFile.filename() != "remote.json") Remote(nlohmann::json::object());
        UseAnalytics();
        host::GameObject::Create("Firebase").AddComponent<FirebaseManager>();
        host::GameObject::Create("Tracker").AddComponent<AdsTracker>();
        MakeController();
        host::GameObject& root = host::GameObject::Create("Ads");
        SDK::AdsManager& made = root.AddComponent<SDK::AdsManager>();
        made.AdsMediationControllers.emplace_back(*controller);
        made.InterstitialAdManager = root.AddComponent<SDK::InterstitialAdManager>();
        made.RewardAdManager = root.AddComponent<SDK::RewardAdManager>();
        made.BannerAdManager = root.AddComponent<SDK::BannerAdManager>();
        made.CollapsibleBannerAdManager = root.AddComponent<SDK::CollapsibleBannerAdManager>();
        made.MRecAdManager = root.AddComponent<SDK::MRecAdManager>();
        SDK::AppOpenAdManager& appOpen = root.AddComponent<SDK::AppOpenAdManager>();
        appOpen.showOnColdStart = showOnColdStart;
        made.AppOpenAdManager = appOpen;
        made.ResumeAdManager = root.AddComponent<SDK::ResumeAdManager>();
        // The scene data as the main scene makes it: derived from a setup record, every format on AdMob.
        SDKSetup setup;
        setup.appOpenAdsMediationType = setup.bannerAdsMediationType = setup.collapsibleBannerAdsMediationType =
            setup.interstitialAdsMediationType = setup.mrecAdsMediationType = setup.rewardedAdsMediationType =
                SDK::AdsMediationType::ADMOB;
        setup.admobAdsSetup = UnitSetup();
        made.UpdateAdsMediationConfig(setup);
        facade = &made;
        return made;
    }

    // One frame, the network's time moving with the game's.
    void Frame() {
        if (!threaded()) network->Advance(1.0 / 60.0);
        engine.RunFrame();
    }
    void Seconds(double seconds) {
        for (int i = 0, frames = static_cast<int>(seconds * 60.0 + 0.5); i < frames; ++i) Frame();
    }
    template <class Condition>
    bool Until(Condition done, double limitSeconds = 20.0) {
        for (int i = 0, frames = static_cast<int>(limitSeconds * 60.0); i < frames; ++i) {
            if (done()) return true;
            Frame();
            // Let the network's thread answer in about the time the frames stand for.
            if (threaded()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    // Start-up through remote delivery: every format initialised and both full-screen ads loaded.
    void StartUp() {
        ASSERT_TRUE(Until([&] {
            return facade->IsReady && facade->IsInterstitialAdLoaded() && facade->IsRewardedVideoLoaded() &&
                   facade->RewardAdManager->IsReady;
        }, 30.0));
    }
    void WaitCooldownOut() {
        ASSERT_TRUE(Until([&] { return facade->InterstitialAdManager->CooldownSystem()->IsCooldownFinished(); }, 120.0));
    }
    void Background(double seconds) {
        facade->OnApplicationPause(true);
        Seconds(0.5);
        host::Clock::Advance(seconds);
        facade->OnApplicationPause(false);
        Seconds(0.5);
    }

    int Count(platform::AdFormat format) const { return static_cast<int>(LoadedUnits(format).size()); }
    int Shown(const std::string& needle) const {
        const std::vector<std::string> lines = debug.Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(needle) != std::string::npos;
        }));
    }
    bool Seen(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    SDK::AdsStateMachine::AdsState State() const {
        return facade->AdsStateMachine ? facade->AdsStateMachine->GetCurrentState()
                                       : SDK::AdsStateMachine::AdsState::NotInitialized;
    }

    virtual bool threaded() const { return false; }

    SDK::AdsManager* facade = nullptr;
    DebugAdsCapture debug;
};

}  // namespace quintet::testing
