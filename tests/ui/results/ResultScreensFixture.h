#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "battle/flow/IngameManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiDriver.h"
#include "profile/faces/RemoteValues.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/record/PlayerProfileFixture.h"
#include "services/ads/facade/AdsFacadeFixture.h"
#include "ui/ScreenTypes.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/PanelIngame.h"
#include "ui/hud/roll/UIPanelPickPower.h"

namespace quintet::testing {

// The remote values the profile reads, fixed by the test.
struct FixedRemoteValues final : RemoteValues {
    std::map<std::string, double, std::less<>> values;
    std::optional<double> GetConfigValue(std::string_view key) const override {
        const auto found = values.find(key);
        return found != values.end() ? std::optional<double>(found->second) : std::nullopt;
    }
};

// The game's tables, a new player, the main canvas from its template with the screen manager,
// a bare director (no battlefield) and, on request, the advertising kit on the simulated network.
// Popups are made from their own templates by the manager, as in the game.
// The rolls the HUD has started since the count was last set: a test reads it as a number and
// sets it back to 0.
struct RollCount {
    operator int() const { return roll != nullptr ? roll->RollsStarted() - base : 0; }
    RollCount& operator=(int count) {
        base = (roll != nullptr ? roll->RollsStarted() : 0) - count;
        return *this;
    }
    const UIPanelPickPower* roll = nullptr;
    int base = 0;
};

class ResultScreensFixture : public AdsFacadeFixture {
protected:
    ResultScreensFixture() {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("GameData").AddComponent<GameData>();
        messages = &host::GameObject::Create("Messages").AddComponent<test::MessageCounter>();
        messages->Listen({Messages::LockAllMine, Messages::ReleaseAllMine});
        DeclareScreenTypes(host::ComponentTypes::Of());
        for (const char* file : {"templates/ui/Framework", "templates/ui/System", "templates/ui/Results"})
            host::TemplateLoader::LoadResource(file);
        remoteSeam = host::Seam<RemoteValues>::Register(remote);
        host::GameObject::Create("GUIManager").AddComponent<GUIManager>();
        host::Instantiate(*host::Templates::Find("Scenes/MainCanvas")).SetName("MainCanvas");
        director = &host::GameObject::Create("IngameManager").AddComponent<IngameManager>();
        host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        engine.RunFrame();
        manager = GUIManager::Instance();
        hud = manager->GetPanelIngame();
        rolls.roll = hud->Roll();
        rolls = 0;
    }
    ~ResultScreensFixture() override { host::Log::SetConsoleEnabled(true); }

    // The advertising kit, started until both full-screen ads are loaded.
    void StartAds() {
        Build();
        StartUp();
    }
    // The remote setting "fb_auto", as the profile reads it on the remote values' delivery.
    void AutoSkip(double value) {
        remote.values["fb_auto"] = value;
        EventManager::TriggerEvent(Messages::UpdateRemoteConfigs);
    }
    PlayerProfile& Profile() { return *ProfileManager::MyProfile(); }
    template <class Popup>
    Popup& Open(UIID id) {
        auto* popup = dynamic_cast<Popup*>(manager->GetUICanvasByID(id));
        EXPECT_NE(popup, nullptr) << GUIManager::TemplateName(static_cast<int>(id));
        return *popup;
    }
    // Shows a popup already set up and lets its fade in end.
    void Show(UICanvas& popup, bool isClosePrevious = false) {
        manager->ShowUIPopup(&popup, isClosePrevious);
        driver.Advance(0.3);
    }
    std::string Label(std::string_view path) const { return driver.Find(path).GetComponent<host::Text>()->text; }
    // The driver finds only what a player could see: a hidden object is not found.
    bool Shown(std::string_view path) const {
        try {
            return driver.Find(path).activeInHierarchy();
        } catch (const host::UiDriverError&) {
            return false;
        }
    }

    FixedRemoteValues remote;
    host::Seam<RemoteValues>::Registration remoteSeam;
    test::MessageCounter* messages = nullptr;
    IngameManager* director = nullptr;
    GUIManager* manager = nullptr;
    PanelIngame* hud = nullptr;
    RollCount rolls;
    host::UiDriver driver{engine};
};

}  // namespace quintet::testing
