#pragma once

#include <string>
#include <vector>

#include "battle/flow/FlowTypes.h"
#include "battle/units/UnitTypes.h"
#include "core/PrefabManager.h"
#include "data/TemplateLists.h"
#include "host/object/GameObject.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/ui/UiDriver.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfileFixture.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/GUIMissionScreens.h"
#include "ui/ScreenTypes.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/TabScreenTypes.h"
#include "ui/tabs/heroes/UIPanelHero.h"

namespace quintet::test {

inline bool Shown(const host::GameObject* object) { return object != nullptr && object->activeSelf(); }
inline bool Shown(const host::Component* part) { return part != nullptr && part->gameObject().activeSelf(); }

// A new player, the game's templates and the main canvas, as the main scene makes them; the hero
// page is made on request from its template.
class HeroScreensTest : public PlayerProfileTest {
protected:
    HeroScreensTest() {
        StartGame();
        m_Engine->KeepTestRecords();
        auto& prefabs = host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        host::ComponentTypes& types = host::ComponentTypes::Of();
        DeclareUnitTypes(types);
        DeclareFlowTypes(types);
        DeclareScreenTypes(types);
        DeclareTabScreenTypes(types);
        host::TemplateLoader::LoadIndex();
        TemplateLists::Fill(prefabs);
        prefabs.InitPrefab();  // the battle director's start does it in the game
        for (const host::LogEntry& entry : m_Capture->Entries())
            if (entry.level == host::LogLevel::Error) ADD_FAILURE() << entry.text;
        auto& managerObject = host::GameObject::Create("GUIManager");
        manager = &managerObject.AddComponent<GUIManager>();
        managerObject.AddComponent<GUIMissionScreens>();
        canvas = &host::Instantiate(*host::Templates::Find("Scenes/MainCanvas"));
        canvas->SetName("MainCanvas");
        m_Engine->RunFrames(160);  // the loading overlay goes after 2.5 s
    }

    // A page of the test's own, made after what the test set up (its tutorial markers register
    // as it is made); the tab bar's page goes, so that it covers nothing and holds no marker.
    UIPanelHero& OpenPage() {
        if (UIPanelHero* bars = canvas->GetComponentInChildren<UIPanelHero>(true)) host::Destroy(bars->gameObject());
        page = &host::Instantiate(*host::Templates::Find("UI/Pages/Hero"), &canvas->transform());
        m_Engine->RunFrames(2);
        return *page->GetComponent<UIPanelHero>();
    }
    TutorialManager& Tutorial() {
        auto& tutorial = host::GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
        tutorial.SetProfile(&Profile());
        return tutorial;
    }
    HeroProfileData& Hero(int id, Class classType) { return *Profile().GetHeroProfile(id, classType); }
    HeroProfileData& Owned(int id, Class classType, int level) {
        HeroProfileData& hero = *Profile().UnlockHero(id, classType, false, false);
        hero.lv = level;
        return hero;
    }
    void SetGold(BigNumber gold) {
        Profile().ConsumeGold(Profile().GetGold());
        Profile().AddGold(gold, true);
    }
    // Two taps a frame apart, then the buttons' bounce.
    void DoubleClick(const std::string& path) {
        driver.Click(path);
        driver.Frames(1);
        if (driver.IsClickable(path)) driver.Click(path);
        driver.Advance(0.3);
    }
    std::vector<std::string> Texts() const { return driver.Snapshot().texts; }

    host::UiDriver driver{*m_Engine};
    GUIManager* manager = nullptr;
    host::GameObject* canvas = nullptr;
    host::GameObject* page = nullptr;
};

}  // namespace quintet::test
