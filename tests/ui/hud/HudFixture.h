#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/IngameManager.h"
#include "core/EventManager.h"
#include "data/GameData.h"
#include "host/engine/Engine.h"
#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiDriver.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/ScreenTypes.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/PanelIngame.h"
#include "ui/hud/roll/UIPanelPickPower.h"

namespace quintet::test {

// The mission events a HUD sends, in order.
struct MissionRecorder : MissionNotifier {
    std::vector<std::pair<int, std::string>> events;
    void NotifyMission(int mID, const std::string& info) override { events.emplace_back(mID, info); }
};

// The game's tables and profile, the tutorial, a bare director (no battlefield) and the main
// canvas from the game's own HUD template, driven as a player drives it.
class HudTest : public ::testing::Test {
protected:
    HudTest() {
        host::EngineOptions options;
        options.clockStart = host::MakeDateTime(2026, 1, 5, 9, 0, 0);
        engine = std::make_unique<host::Engine>(options);
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject::Create("GameData").AddComponent<GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        host::GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
        engine->RunFrame();
        DeclareScreenTypes(host::ComponentTypes::Of());
        for (const char* file : {"templates/ui/Framework", "templates/ui/System", "templates/ui/Tutorial"})
            host::TemplateLoader::LoadResource(file);
    }
    ~HudTest() override { host::Log::SetConsoleEnabled(true); }

    // The HUD for a player with that many passed levels (the campaign's first roll running).
    PanelIngame& Build(int passed, int streak = 0) {
        profile().pw = passed;
        profile().wv = passed + 1;
        profile().ws = streak;
        director = &host::GameObject::Create("IngameManager").AddComponent<IngameManager>();
        host::GameObject::Create("GUIManager").AddComponent<GUIManager>();
        host::GameObject& canvas = host::Instantiate(*host::Templates::Find("Scenes/MainCanvas"));
        canvas.SetName("MainCanvas");
        hud = GUIManager::Instance()->GetPanelIngame();
        missions = host::Seam<MissionNotifier>::Register(recorder);
        driver = std::make_unique<host::UiDriver>(*engine);
        driver->Advance(2.5);  // the loading overlay goes
        director->StartCampaign();
        return *hud;
    }
    // The HUD, its screen manager and the director gone, for a table that builds one per row.
    void TearDownHud() {
        host::Destroy(driver->Find("MainCanvas"));
        host::Destroy(director->gameObject());
        host::Destroy(GUIManager::Instance()->gameObject());
        engine->RunFrame();
    }
    PlayerProfile& profile() const { return *ProfileManager::MyProfile(); }
    UIPanelPickPower& roll() const { return *hud->Roll(); }
    PlayState state() const { return director->CurrentPlayState(); }
    // An object of the HUD by its path under "PanelIngame/", shown or not.
    host::GameObject& Object(const std::string& path) const {
        const std::string prefix = "PanelIngame/";
        host::Transform* found = hud->transform().Find(path.substr(path.rfind(prefix, 0) == 0 ? prefix.size() : 0));
        if (found == nullptr) throw std::runtime_error("no " + path + " on the HUD");
        return found->gameObject();
    }
    bool Shown(const std::string& path) const { return Object(path).activeInHierarchy(); }
    static std::string Text(const host::Text* text) { return text != nullptr ? text->text : ""; }

    std::unique_ptr<host::Engine> engine;
    std::unique_ptr<host::UiDriver> driver;
    IngameManager* director = nullptr;
    PanelIngame* hud = nullptr;
    MissionRecorder recorder;
    host::Seam<MissionNotifier>::Registration missions;
};

}  // namespace quintet::test
