#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "battle/flow/GameTemplates.h"
#include "battle/units/Enemy.h"
#include "content/CodeTemplateNames.h"
#include "content/ContentFiles.h"
#include "content/TableIndex.h"
#include "core/PrefabManager.h"
#include "data/ConfigWorld.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"

using namespace quintet;

namespace quintet::content {
namespace {

// The object templates loaded as the game's start-up loads them, then asked for every name
// the code, the tables, the layouts and the registry ask for.
class TemplateLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Log::SetConsoleEnabled(false);
        m_Capture = std::make_unique<host::LogCapture>();
        m_Files = std::make_unique<ContentFiles>(ContentFiles::AssetsRoot(), m_ReadProblems);
        m_Prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        GameTemplates::Load(*m_Prefabs);
        m_Prefabs->InitPrefab();
    }
    void TearDown() override { host::Log::SetConsoleEnabled(true); }

    host::Engine m_Engine;
    std::unique_ptr<host::LogCapture> m_Capture;
    Findings m_ReadProblems;
    std::unique_ptr<ContentFiles> m_Files;
    PrefabManager* m_Prefabs = nullptr;
};

TEST_F(TemplateLoadTest, EveryFileLoadsAndEveryRegistryNameHasItsTemplate) {
    std::string complaints;
    for (const host::LogEntry& entry : m_Capture->Entries())
        if (entry.level != host::LogLevel::Info) complaints += "  " + entry.text + "\n";
    EXPECT_TRUE(complaints.empty()) << "loading the templates complained:\n" << complaints;
    EXPECT_TRUE(host::TemplateLoader::MissingReferences().empty());
    const auto& registry = m_Files->Templates();
    EXPECT_EQ(m_Prefabs->m_IngameObjectPrefabs.size(), ContentFiles::Names(registry, "m_IngameObjectPrefabs").size());
    EXPECT_EQ(m_Prefabs->m_SubCharacterPrefabs.size(), ContentFiles::Names(registry, "m_SubCharacterPrefabs").size());
    EXPECT_EQ(m_Prefabs->m_EnemyPrefabs.size(), ContentFiles::Names(registry, "m_EnemyPrefabs").size());
    EXPECT_EQ(m_Prefabs->m_BulletPrefabs.size(), ContentFiles::Names(registry, "m_BulletPrefabs").size());
}

TEST_F(TemplateLoadTest, EveryNameTheCodeAndContentAskForResolves) {
    for (std::string_view name : kCodeIngameObjects) {
        EXPECT_NE(m_Prefabs->GetPrefabByName(name), nullptr) << "in-game object " << name;
    }
    for (std::string_view name : kCodeBullets) {
        EXPECT_NE(m_Prefabs->GetBulletPrefabByName(name), nullptr) << name;
    }
    for (const char* table : {"WarriorWP", "RangerWP", "MageWP", "PriestWP", "EnemyAttack"}) {
        for (const RowText& row : Rows(*m_Files, table)) {
            const std::string bullet = row.Text("BulletPrefabName").value_or("");
            if (bullet.rfind("Bullet_", 0) == 0) {
                EXPECT_NE(m_Prefabs->GetBulletPrefabByName(bullet), nullptr) << row.Where();
            } else if (!bullet.empty()) {
                EXPECT_NE(m_Prefabs->GetPrefabByName(bullet), nullptr) << row.Where();
            }
            const std::string effect = row.Text("EndEffectName").value_or("");
            if (!effect.empty()) {
                EXPECT_NE(m_Prefabs->GetPrefabByName(effect), nullptr) << row.Where();
            }
        }
    }
    for (const char* table : {"Warrior", "Ranger", "Mage", "Priest"}) {
        for (const RowText& row : Rows(*m_Files, table)) {
            EXPECT_NE(m_Prefabs->GetHeroPrefabByID(std::string(table) + "_" + row.Text("ID").value_or("")), nullptr)
                << row.Where();
        }
    }
    std::set<std::string> enemies;
    auto collect = [&](const nlohmann::json& level) {
        for (const char* key : {"waves", "waves_2", "waves_3", "waves_4"})
            for (const auto& wave : level.value(key, nlohmann::json::array())) enemies.insert(wave.value("enemy", ""));
    };
    for (const auto& [world, layout] : m_Files->Layouts()) {
        for (const auto& level : layout.value("waveConfigs", nlohmann::json::array())) collect(level);
        const host::Template* config = PrefabManager::GetWorldConfig(world);
        ASSERT_NE(config, nullptr) << "Levels/World_" << world;
        ASSERT_NE(config->Data<ConfigWorld>(), nullptr) << "Levels/World_" << world;
        EXPECT_EQ(config->Data<ConfigWorld>()->waveConfigs.size(), 25u);
    }
    for (const auto& entry : m_Files->BossCreeps().value("creepWaveConfigs", nlohmann::json::array())) collect(entry);
    for (const std::string& enemy : enemies) {
        EXPECT_NE(m_Prefabs->GetEnemyPrefabByName(enemy), nullptr) << enemy;
    }
}

TEST_F(TemplateLoadTest, EveryTemplateBuildsAndEnemiesCarryTheirRowIds) {
    for (const auto* list : {&m_Prefabs->m_IngameObjectPrefabs, &m_Prefabs->m_SubCharacterPrefabs,
                             &m_Prefabs->m_EnemyPrefabs, &m_Prefabs->m_BulletPrefabs})
        for (const host::Template* prefab : *list) {
            EXPECT_NO_THROW(host::Instantiate(*prefab)) << prefab->name();
        }
    for (const auto& entry : m_Files->EnemyTemplates()) {
        const host::Template* prefab = m_Prefabs->GetEnemyPrefabByName(entry.value("name", ""));
        ASSERT_NE(prefab, nullptr) << entry.value("name", "");
        const Enemy* enemy = host::Instantiate(*prefab).GetComponent<Enemy>();
        ASSERT_NE(enemy, nullptr) << prefab->name();
        EXPECT_EQ(enemy->m_EnemyID, entry.value("m_EnemyID", -1)) << prefab->name();
    }
}

}  // namespace
}  // namespace quintet::content
