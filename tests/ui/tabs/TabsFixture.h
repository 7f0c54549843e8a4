/*
 * Brings up the main scene in the order its parts depend on one another: managers and game data,
 * component types, templates, prefabs, and at last the scene and its canvas. Tests then act
 * through the driver and read the profile. A template that cannot be found stops the set-up with
 * an exception that names it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/flow/FlowTypes.h"
#include "battle/units/UnitTypes.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "data/TemplateLists.h"
#include "data/WorldTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/math/Quaternion.h"
#include "host/object/GameObject.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/ui/UiDriver.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/GUIMissionScreens.h"
#include "ui/ScreenTypes.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/lineup/UILineUpScreens.h"
#include "ui/tabs/TabScreenTypes.h"

namespace quintet::test {

// The main scene on the game's own content (tables, texts, templates): the battlefield with its
// camera and director, a new player, the main canvas and its screen manager, and a driver.
class TabsTest : public ::testing::Test {
protected:
    TabsTest() {
        // Console output is off unless TABS_LOG exists in the environment; its value does not
        // matter.
        host::Log::SetConsoleEnabled(std::getenv("TABS_LOG") != nullptr);
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject::Create("GameData").AddComponent<GameData>();
        host::GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
        host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        PrefabManager& prefabs = host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        // The component types are declared before templates are loaded and instantiated, so they
        // are known when objects are built from them.
        DeclareUnitTypes(host::ComponentTypes::Of());
        DeclareFlowTypes(host::ComponentTypes::Of());
        DeclareScreenTypes(host::ComponentTypes::Of());
        DeclareTabScreenTypes(host::ComponentTypes::Of());
        host::TemplateLoader::LoadIndex();
        // Reads the layouts through GameData's instance, so the GameData object above must exist
        // by now.
        WorldTemplates::Register(GameData::m_Instance->GetWorldLayouts());
        // Fills the prefab manager's lists before InitPrefab works on them.
        TemplateLists::Fill(prefabs);
        prefabs.InitPrefab();  // as the game's start does
        host::Instantiate(Template("Scenes/MainScene"), {}, host::Quaternion::Identity());
        host::GameObject& manager = host::GameObject::Create("GUIManager");
        manager.AddComponent<GUIManager>();
        manager.AddComponent<GUIMissionScreens>();
        manager.AddComponent<UILineUpScreens>();  // as the game adds it beside the manager
        host::Instantiate(Template("Scenes/MainCanvas")).SetName("MainCanvas");
        profile = ProfileManager::MyProfile();
        // Gives the new objects their first frames before a test touches them.
        driver.Frames(2);
    }
    // Turns the console on again, because the setting would otherwise outlast this test.
    ~TabsTest() override { host::Log::SetConsoleEnabled(true); }

    // Throws instead of returning null, so callers can use the reference without a check.
    static const host::Template& Template(const std::string& name) {
        const host::Template* found = host::Templates::Find(name);
        if (found == nullptr) throw std::runtime_error("no template " + name);
        return *found;
    }
    // Past a popup's fade.
    void Settle() { driver.Advance(0.3); }

    host::Engine engine;
    // Declared after the engine it is built on, since members are initialised in order of
    // declaration.
    host::UiDriver driver{engine};
    // Belongs to the profile manager; null until the constructor has made that manager.
    PlayerProfile* profile = nullptr;
};

}  // namespace quintet::test
