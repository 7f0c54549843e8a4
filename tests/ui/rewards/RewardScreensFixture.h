#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/ui/UiDriver.h"
#include "platform/SimulatedAdNetwork.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/PlayerProfileFixture.h"
#include "profile/record/ProfileManager.h"
#include "services/ads/facade/AdsManager.h"
#include "services/ads/mediation/AdmobMediationController.h"
#include "services/ads/mediation/SDKSetup.h"
#include "services/analytics/AdsTracker.h"
#include "services/analytics/FirebaseManager.h"
#include "services/common/PlatformServices.h"
#include "ui/ScreenTypes.h"
#include "ui/framework/GUIManager.h"

namespace quintet::test {

// The game's tables and a new player on a simulated clock, the screen templates of the main
// canvas and of the reward screens, and the advertising kit on a hand-stepped simulated network
// whose time moves with the frames.
class RewardScreensTest : public PlayerProfileTest {
protected:
    RewardScreensTest() {
        platform::SimulatedNetworkSettings settings;
        settings.threaded = false;
        network = std::make_shared<platform::SimulatedAdNetwork>(settings);
        PlatformServices::Current().SetAds(network, network);
        StartGame();
        DeclareScreenTypes(host::ComponentTypes::Of());
        for (const char* file : {"templates/ui/Framework", "templates/ui/System", "templates/ui/Rewards"})
            host::TemplateLoader::LoadResource(file);
        host::GameObject::Create("GUIManager").AddComponent<GUIManager>();
        host::Instantiate(*host::Templates::Find("Scenes/MainCanvas")).SetName("MainCanvas");
        PlaceAds();
        driver = std::make_unique<host::UiDriver>(*m_Engine);
    }

    void PlaceAds() {
        host::GameObject::Create("FirebaseManager").AddComponent<FirebaseManager>();
        host::GameObject::Create("AdsTracker").AddComponent<AdsTracker>();
        host::GameObject& root = host::GameObject::Create("AdsManager");
        auto& admob = host::GameObject::Create("AdmobMediation", &root.transform()).AddComponent<SDK::AdmobMediationController>();
        admob.SetIsActive(true);
        ads = &root.AddComponent<SDK::AdsManager>();
        ads->AdsMediationControllers.emplace_back(admob);
        ads->InterstitialAdManager = root.AddComponent<SDK::InterstitialAdManager>();
        ads->RewardAdManager = root.AddComponent<SDK::RewardAdManager>();
        ads->BannerAdManager = root.AddComponent<SDK::BannerAdManager>();
        ads->CollapsibleBannerAdManager = root.AddComponent<SDK::CollapsibleBannerAdManager>();
        ads->MRecAdManager = root.AddComponent<SDK::MRecAdManager>();
        ads->AppOpenAdManager = root.AddComponent<SDK::AppOpenAdManager>();
        ads->ResumeAdManager = root.AddComponent<SDK::ResumeAdManager>();
        ads->UpdateAdsMediationConfig(SDKSetup::LoadAsset());
    }

    // Frames with the network's time moving alongside.
    void Seconds(double seconds) {
        for (int i = 0, frames = static_cast<int>(seconds * 60.0 + 0.5); i < frames; ++i) {
            network->Advance(1.0 / 60.0);
            m_Engine->RunFrame();
        }
    }
    // Until a rewarded video is ready to show (the kit starts, the remote values come, a video loads).
    bool VideoReady() {
        for (int i = 0; i < 60 * 60 && !ads->CanShowRewardedVideo(); ++i) Seconds(1.0 / 60.0);
        return ads->CanShowRewardedVideo();
    }
    // The next video loaded plays this way; the one loaded already is used up by a first show.
    void NextVideo(bool earns, bool showFails) {
        platform::SimulatedUnit unit;
        unit.earnsReward = earns;
        unit.showFails = showFails;
        network->SetFormat(platform::AdFormat::Rewarded, unit);
    }
    int Sent(std::string_view name) const {
        int count = 0;
        for (const std::string& sent : EventManager::Instance()->SentLog()) count += sent == name;
        return count;
    }

    template <class Screen>
    Screen& Open(UIID id) {
        auto* screen = dynamic_cast<Screen*>(GUIManager::Instance()->GetUICanvasByID(id));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    std::shared_ptr<platform::SimulatedAdNetwork> network;
    SDK::AdsManager* ads = nullptr;
    std::unique_ptr<host::UiDriver> driver;
};

}  // namespace quintet::test
