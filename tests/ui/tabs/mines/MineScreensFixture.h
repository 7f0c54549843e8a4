#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "host/object/GameObject.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/ui/UiDriver.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfileFixture.h"
#include "ui/ScreenTypes.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/mines/GUIMineScreens.h"
#include "ui/tabs/TabScreenTypes.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet::test {

// A new player on the game's tables, the main canvas from its template with the screen manager
// beside it, and the screens' templates as the game loads them; the player taps through a driver.
class MineScreensTest : public PlayerProfileTest {
protected:
    MineScreensTest() : PlayerProfileTest(host::MakeDateTime(2026, 3, 7, 10, 0, 0)) {
        StartGame();
        DeclareScreenTypes(host::ComponentTypes::Of());
        DeclareTabScreenTypes(host::ComponentTypes::Of());
        for (const char* file : {"templates/ui/Framework", "templates/ui/System", "templates/ui/Mines",
                                 "templates/ui/Missions"}) {
            const auto names = host::TemplateLoader::LoadResource(file);
            EXPECT_FALSE(names.empty()) << file;
        }
        host::GameObject& manager = host::GameObject::Create("GUIManager");
        manager.AddComponent<GUIManager>();
        manager.AddComponent<GUIMineScreens>();  // as the game adds it beside the manager
        host::GameObject& canvas = host::Instantiate(*host::Templates::Find("Scenes/MainCanvas"));
        canvas.SetName("MainCanvas");
        driver = std::make_unique<host::UiDriver>(*m_Engine);
        driver->Frames(3);
    }

    GUIManager& Manager() { return *GUIManager::Instance(); }
    // A copy of a template under the main canvas, as the tab bar makes its pages.
    template <class T>
    T& Page(const std::string& name) {
        host::GameObject& page = host::Instantiate(*host::Templates::Find(name), &Manager().GetMainCanvas()->transform());
        return *page.GetComponent<T>();
    }
    // Heroes of the tables unlocked at the given levels, in the profile's order after the first.
    std::vector<HeroProfileData*> OwnHeroes(std::initializer_list<int> levels) {
        std::vector<HeroProfileData*> owned = Profile().GetAllUnlockedHeroProfiles();
        const auto pool = GameData::m_Instance->GetHeroPool();
        for (std::size_t i = 0; i < pool.size() && owned.size() < levels.size(); ++i) {
            HeroProfileData* hero = Profile().UnlockHero(pool[i]->id, pool[i]->classType, false, false);
            if (std::find(owned.begin(), owned.end(), hero) == owned.end()) owned.push_back(hero);
        }
        auto level = levels.begin();
        for (HeroProfileData* hero : owned) hero->lv = *level++;
        EXPECT_EQ(owned.size(), levels.size());
        return owned;
    }
    // Waits past the click bounce and a popup's fade-in.
    void Settle() { driver->Advance(0.3); }

    std::unique_ptr<host::UiDriver> driver;
};

}  // namespace quintet::test
