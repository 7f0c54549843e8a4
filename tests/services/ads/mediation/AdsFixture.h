/*
 * Puts one simulated ad network behind the platform services and builds a mediation controller on
 * it, so that a test can drive ads by hand and read back what happened. The constructor installs
 * the network before a test body can make a controller, and MakeController has to run before
 * Initialise, which dereferences the stored pointer. Handlers from Note and NoteClosed append to
 * the shared event list in the order they are called, while paid impressions collect in a list of
 * their own.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/SimulatedAdNetwork.h"
#include "services/ads/mediation/AdmobMediationController.h"
#include "services/common/ServicesFixture.h"

namespace quintet::testing {

// A controller on a hand-stepped simulated network, its handlers writing to one list.
class AdsFixture : public ServicesFixture {
protected:
    explicit AdsFixture(bool threaded = false) {
        platform::SimulatedNetworkSettings settings;
        settings.threaded = threaded;
        settings.timeScale = 0.01;
        network = std::make_shared<platform::SimulatedAdNetwork>(settings);
        // The same object fills both arguments, so everything the controller asks for through
        // either one is recorded in a single place.
        PlatformServices::Current().SetAds(network, network);
    }

    SDK::AdmobMediationController& MakeController(AdmobAdSetup setup = UnitSetup()) {
        // A second call makes another object and repoints the controller field, so Initialise then
        // acts on the newest one.
        auto& made = host::GameObject::Create("Admob").AddComponent<SDK::AdmobMediationController>();
        made.m_AdmobAdSetup = std::move(setup);
        made.SetIsActive(true);
        made.AdRevenuePaidCallback = [this](ImpressionData data) { impressions.push_back(std::move(data)); };
        controller = &made;
        return made;
    }

    static AdmobAdSetup UnitSetup() {
        AdmobAdSetup setup;
        setup.interstitialAdUnitID = AdScheduleUnitID({"inter-1", "inter-2", "inter-3"});
        setup.rewardedAdUnitID = AdScheduleUnitID({"reward-1", "reward-2"});
        setup.bannerAdUnitID = AdScheduleUnitID({"banner-1", "banner-2"});
        setup.collapsibleBannerAdUnitID = AdScheduleUnitID({"collapsible-1"});
        setup.mrecAdUnitID = AdScheduleUnitID({"mrec-1", "mrec-2"});
        setup.appOpenAdUnitID = AdScheduleUnitID({"open-1", "open-2"});
        setup.testDeviceIds = {"device-1"};
        setup.testDeviceHashedIds = {"hash-1"};
        return setup;
    }

    // Manual network: deliver everything, then let the game thread run what was queued.
    void Settle(int rounds = 4) {
        // Several rounds are needed because a handler run by a frame may start a new request,
        // which can be delivered in the next round at the earliest.
        for (int i = 0; i < rounds; ++i) {
            network->RunPending();
            engine.RunFrame();
        }
    }

    void Initialise() {
        controller->Init();
        Settle();
    }

    SDK::AdsMediationController::Callback Note(std::string text) {
        return [this, text] { events.push_back(text); };
    }
    std::function<void(bool)> NoteClosed(std::string text) {
        return [this, text](bool value) { events.push_back(text + (value ? "(true)" : "(false)")); };
    }

    // Keeps request order and repeats, so a unit that was loaded twice appears twice.
    std::vector<std::string> LoadedUnits(platform::AdFormat format) const {
        std::vector<std::string> units;
        for (const auto& load : network->Loads()) {
            if (load.format == format) units.push_back(load.unitId);
        }
        return units;
    }

    std::shared_ptr<platform::SimulatedAdNetwork> network;
    SDK::AdmobMediationController* controller = nullptr;
    std::vector<std::string> events;
    std::vector<ImpressionData> impressions;
};

}  // namespace quintet::testing
