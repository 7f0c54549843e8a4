/*
 * Sets up the equipment screens over a started game with a new profile, and gives tests short ways
 * to show a popup, click in it and put items and heroes in the profile. Screens come from the real
 * templates, so their component types are declared before the templates load. Mission events go to
 * a recorder that the test can count. Items and heroes are made from rows of the game's own
 * tables, not from fixed ids.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SpriteManager.h"
#include "host/engine/Seam.h"
#include "host/object/GameObject.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/ui/UiDriver.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/record/PlayerProfileFixture.h"
#include "ui/ScreenTypes.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/equipment/GUIInventoryScreens.h"
#include "ui/tabs/TabScreenTypes.h"

namespace quintet::test {

// Records the mission events the screens report (it answers in front of the profile manager).
struct MissionRecorder final : MissionNotifier {
    // Kept in the order reported, with repeats, so a test can check how often an event came.
    std::vector<MissionTargetID> events;
    void NotifyMission(int mID, const std::string&) override { events.push_back(static_cast<MissionTargetID>(mID)); }
    int Count(MissionTargetID id) const { return static_cast<int>(std::count(events.begin(), events.end(), id)); }
};

// The profile, the sprites, the screen manager and the main canvas made from their templates
// (the framework's and this family's), driven as a player drives them.
class EquipmentScreensTest : public PlayerProfileTest {
protected:
    EquipmentScreensTest() {
        StartGame();
        host::GameObject::Create("SpriteManager").AddComponent<SpriteManager>();
        DeclareScreenTypes(host::ComponentTypes::Of());
        DeclareTabScreenTypes(host::ComponentTypes::Of());
        host::TemplateLoader::LoadResource("templates/ui/Framework");
        host::TemplateLoader::LoadResource("templates/ui/Equipment");
        host::GameObject& manager = host::GameObject::Create("GUIManager");
        manager.AddComponent<GUIManager>();
        // Added to the same object as GUIManager and before the canvas is made.
        manager.AddComponent<GUIInventoryScreens>();  // as the game adds it beside the manager
        host::GameObject& canvas = host::Instantiate(*host::Templates::Find("Scenes/MainCanvas"));
        canvas.SetName("MainCanvas");
        // The registration is kept in a member, so it lasts as long as the test does.
        m_Missions = host::Seam<MissionNotifier>::Register(m_Recorder);
        // Made here and not in an initialiser, so that the driver starts on a finished scene.
        driver = std::make_unique<host::UiDriver>(*m_Engine);
        driver->Advance(2.5);  // the loading overlay goes
    }

    GUIManager& Manager() const { return *GUIManager::Instance(); }
    // The id must belong to a screen of the type asked for; a mismatch is recorded as a test
    // failure.
    template <class Popup>
    Popup& Screen(UIID id) {
        auto* popup = dynamic_cast<Popup*>(Manager().GetUICanvasByID(id));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Shows the popup and lets its fade-in end.
    void Show(UICanvas& popup) {
        Manager().ShowUIPopup(&popup, false);
        driver->Advance(0.3);
    }
    // A click and its bounce.
    void Click(const std::string& path) {
        driver->Click(path);
        driver->Advance(0.1);
    }

    // Returns the matching row with the lowest id, so the same arguments give the same item each
    // time. It throws if no id from 1 to 999 fits.
    static const EquipItemConfigData& Config(EquipmentType type, Class classType, Rarity rarity = Rarity::COMMON) {
        const GameData& data = *GameData::m_Instance;
        for (int id = 1; id < 1000; ++id) {
            // Ids may have gaps or belong to another type; a null row is passed over.
            const EquipItemConfigData* config = data.GetEquipItemConfigData(id, type);
            if (config != nullptr && config->classType == classType && config->rarity == rarity) return *config;
        }
        throw std::runtime_error("no equipment row of that kind");
    }
    // Returns the profile's own item, so changes made through the reference are seen by the
    // screens.
    EquipItemData& AddItem(EquipmentType type, Class classType, Race race = Race::HUMAN, int level = 0, int rank = 1,
                           Rarity rarity = Rarity::COMMON) {
        EquipItemData& item = *Profile().AddNewItem(Config(type, classType, rarity).id, type, race);
        // Level and rank are written straight into the item, without paying for upgrades; the
        // defaults give a new item at level 0 and rank 1.
        item.l = level;
        item.r = rank;
        return item;
    }
    // Unlocks the first warrior in the hero table, so the table must have at least one.
    HeroProfileData& Warrior() {
        const int id = GameData::m_Instance->GetHeroDataConfigList(Class::WARRIOR)->front()->id;
        return *Profile().UnlockHero(id, Class::WARRIOR, false, false);
    }

    MissionRecorder m_Recorder;
    // Declared after the recorder, so it is destroyed first and does not outlive the object it
    // refers to.
    host::Seam<MissionNotifier>::Registration m_Missions;
    std::unique_ptr<host::UiDriver> driver;
};

}  // namespace quintet::test
