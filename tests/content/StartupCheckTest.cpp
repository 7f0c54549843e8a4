/*
 * Plants faults in the game's content and checks that the start-up check reports them by file and
 * place. CheckWith creates an engine, lets a callback replace content texts and returns the fault
 * lines. The planted cases read a JSON text, change it and add it back under the same path, then
 * look for the expected line with Names. The unchanged content must give no faults at all.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/PrefabManager.h"
#include "data/ContentCheck.h"
#include "data/GameData.h"
#include "game/GameTemplates.h"
#include "game/StartupContent.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace quintet::content {
namespace {

// The game's set loaded as the start-up check loads it, with faults planted first.
std::vector<std::string> CheckWith(void (*plant)()) {
    // The engine must exist before the faults are planted, and they must be planted before the
    // check reads the content. The parameter is a plain function pointer, so the lambdas passed in
    // cannot capture anything.
    host::Engine engine;
    plant();
    return StartupContent::CheckHere();
}

// The path must exist, since the result is dereferenced at once; malformed JSON makes parse throw.
nlohmann::json Read(const std::string& path) { return nlohmann::json::parse(*host::Resources::LoadText(path)); }

// Both parts must occur in the same fault: the file as its prefix (rfind at position 0 tests just
// that) and the id anywhere in it.
bool Names(const std::vector<std::string>& faults, const std::string& file, const std::string& id) {
    for (const std::string& fault : faults)
        if (fault.rfind(file, 0) == 0 && fault.find(id) != std::string::npos) return true;
    return false;
}

std::string Listed(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "  " + fault + "\n";
    return text;
}

TEST(StartupCheckTest, TheAuthoredSetHolds) {
    const std::vector<std::string> faults = CheckWith([] {});
    EXPECT_TRUE(faults.empty()) << Listed(faults);
    // The authored content must also pass through the other entry point, with default engine
    // options.
    EXPECT_TRUE(StartupContent::Check(host::EngineOptions{}).empty());
}

TEST(StartupCheckTest, PlantedFaultsAreEachNamedByFileAndId) {
    const std::vector<std::string> faults = CheckWith([] {
        nlohmann::json world2 = Read("Levels/World_2");
        // Indices start at 0 but the report counts from 1: waveConfigs[2] and waves[0] are
        // expected as "level 3, wave 1".
        world2["waveConfigs"][2]["waves"][0]["enemy"] = "Enemy_Nobody";
        host::Resources::AddText("Levels/World_2", world2.dump());

        nlohmann::json world3 = Read("Levels/World_3");
        // A level with no waves is expected under its array index, "waveConfigs[3]", not a level
        // number.
        world3["waveConfigs"][3]["waves"] = nlohmann::json::array();
        host::Resources::AddText("Levels/World_3", world3.dump());

        nlohmann::json enemies = Read("templates/Enemies");
        // The bad id is planted in the template, yet the fault is expected at the first level that
        // uses the enemy, World_1 level 2.
        for (auto& entry : enemies)
            if (entry["name"] == "Enemy_Goblin") entry["m_EnemyID"] = 9999;
        host::Resources::AddText("templates/Enemies", enemies.dump());
    });
    EXPECT_TRUE(Names(faults, "levels/World_2.json: level 3, wave 1", "\"Enemy_Nobody\"")) << Listed(faults);
    EXPECT_TRUE(Names(faults, "levels/World_3.json", "waveConfigs[3]")) << Listed(faults);
    EXPECT_TRUE(Names(faults, "levels/World_1.json: level 2", "enemy id 9999")) << Listed(faults);
    // Nothing else is blamed, and a template's fault is told once, at its first place.
    EXPECT_EQ(faults.size(), 3u) << Listed(faults);
    for (const std::string& fault : faults)
        EXPECT_TRUE(fault.find("Enemy_Nobody") != std::string::npos || fault.find("World_3") != std::string::npos ||
                    fault.find("9999") != std::string::npos)
            << fault;
}

TEST(StartupCheckTest, AMissingCodeTemplateAndDropTierAreNamed) {
    const std::vector<std::string> faults = CheckWith([] {
        nlohmann::json objects = Read("templates/IngameObjects");
        auto& list = objects["templates"];
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)["name"] == "FlyingReward") {
                // Erasing invalidates the iterator, so the loop has to stop right here.
                list.erase(it);
                break;
            }
        host::Resources::AddText("templates/IngameObjects", objects.dump());
        nlohmann::json drops = Read("tables/BossDropRate");
        // Removes the last row, which is the tier the check is expected to miss as "Level 250".
        drops.erase(drops.size() - 1);
        host::Resources::AddText("tables/BossDropRate", drops.dump());
    });
    EXPECT_TRUE(Names(faults, "templates/IngameObjects.json", "\"FlyingReward\"")) << Listed(faults);
    EXPECT_TRUE(Names(faults, "tables/BossDropRate.json", "Level 250")) << Listed(faults);
}

// The table reader refuses a row it cannot read; a hero that names it would play unarmed.
TEST(StartupCheckTest, AHeroWeaponTheReaderRefusedIsNamed) {
    const std::vector<std::string> faults = CheckWith([] {
        nlohmann::json weapons = Read("tables/WarriorWP");
        for (auto& row : weapons)
            if (row["ID"] == "11") row["Damage"] = "6.9";
        // "6.9" is no integer, so the reader drops weapon 11. The fault is expected under the
        // hero's table, because the hero is what points at the missing row.
        host::Resources::AddText("tables/WarriorWP", weapons.dump());
    });
    EXPECT_TRUE(Names(faults, "tables/Warrior.json: hero 1", "weapon 11 has no row in tables/WarriorWP.json"))
        << Listed(faults);
}

}  // namespace
}  // namespace quintet::content
