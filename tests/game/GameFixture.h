#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Game.h"
#include "game/GameScenes.h"
#include "host/engine/Engine.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "platform/LocalAnalyticsBackend.h"
#include "platform/SimulatedAdNetwork.h"
#include "services/ads/facade/AdsManager.h"
#include "services/common/PlatformServices.h"

namespace quintet::testing {

// The whole game from its first scene, in a fresh engine with the in-memory store. The remote
// configuration server answers from a file of the test's own.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(QUINTET_BUILD_DIR) / "tmp" / "game" / test->test_suite_name() / test->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }

    // Call before Start: the values the remote-configuration server answers.
    void Remote(const nlohmann::json& values) {
        platform::LocalAnalyticsSettings settings;
        settings.serverFile = dir / "remote.json";
        std::ofstream(settings.serverFile) << values.dump();
        PlatformServices::Current().SetAnalytics(std::make_shared<platform::LocalAnalyticsBackend>(settings));
    }

    // Call before Start: an ad network the test steps itself (the game steps none then).
    platform::SimulatedAdNetwork& OwnNetwork() {
        platform::SimulatedNetworkSettings settings;
        settings.threaded = false;
        network = std::make_shared<platform::SimulatedAdNetwork>(settings);
        PlatformServices::Current().SetAds(network, network);
        return *network;
    }

    void Frame() {
        if (network) network->Advance(1.0 / 60.0);
        engine.RunFrame();
    }

    template <class Condition>
    bool Until(Condition done, double limitSeconds = 60.0) {
        for (int i = 0, frames = static_cast<int>(limitSeconds * 60.0); i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // From the first scene until the main scene's facade has both full-screen ads loaded.
    SDK::AdsManager& StartUntilAdsReady() {
        if (!remoteSet) Remote(nlohmann::json::object());
        Game::Start();
        EXPECT_TRUE(Until([] {
            const SDK::AdsManager* facade = SDK::AdsManager::Instance();
            return facade != nullptr && facade->IsReady && facade->IsRewardedVideoLoaded() &&
                   facade->RewardAdManager->IsReady && facade->IsInterstitialAdLoaded();
        }));
        EXPECT_EQ(host::SceneManager::GetActiveScene().name(), GameScenes::kMainScene);
        return *SDK::AdsManager::Instance();
    }

    host::Engine engine;
    std::filesystem::path dir;
    std::shared_ptr<platform::SimulatedAdNetwork> network;
    bool remoteSet = false;
};

}  // namespace quintet::testing
