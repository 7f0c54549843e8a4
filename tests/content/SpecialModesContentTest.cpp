/*
 * Runs the start-up checks of the boss fight and the mine challenge on the game's own data, then
 * compares the spawned enemy templates with that data. The fixture fills PrefabManager from the
 * templates, initialises it and then creates GameData. The first test reads the log and queries
 * both managers after CheckContent; the second spawns each catalogued enemy from the pool and
 * returns it.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle/flow/BossFightManager.h"
#include "battle/flow/MineChallengeManager.h"
#include "battle/units/Enemy.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "data/EnemyDataConfig.h"
#include "data/EnemyTemplateCatalog.h"
#include "data/GameData.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"

using namespace quintet;

namespace quintet::content {
namespace {

// The boss fight's and the mine challenge's start-up checks on the authored set: nothing is
// refused, and every enemy template is of the kind and platform its data says.
class SpecialModesContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Log::SetConsoleEnabled(false);
        m_Prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        // The templates go in before InitPrefab is called on the same manager.
        GameTemplates::Load(*m_Prefabs);
        m_Prefabs->InitPrefab();
        m_Data = &host::GameObject::Create("GameData").AddComponent<GameData>();
    }
    void TearDown() override { host::Log::SetConsoleEnabled(true); }

    host::Engine m_Engine;
    PrefabManager* m_Prefabs = nullptr;
    GameData* m_Data = nullptr;
};

TEST_F(SpecialModesContentTest, EveryCreepListMineFloorAndBossHeroIsAccepted) {
    // The capture is made before both managers, so errors from their creation and from
    // CheckContent are seen. Only the Error level fails the test.
    host::LogCapture log;
    auto& boss = host::GameObject::Create("Boss").AddComponent<BossFightManager>();
    auto& mine = host::GameObject::Create("Mine").AddComponent<MineChallengeManager>();
    boss.CheckContent();
    mine.CheckContent();
    for (const host::LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, host::LogLevel::Error) << entry.text;
    // One list per authored world, each of them accepted.
    const int worlds = static_cast<int>(boss.m_CreepSummonWaveConfig.size());
    ASSERT_GE(worlds, 8);
    // Worlds are numbered from 1, so a config of 8 entries is asked for worlds 1 to 8, not 0 to 7.
    for (int world = 1; world <= worlds; ++world) EXPECT_NE(boss.GetCreepList(world), nullptr) << "world " << world;
    for (int floor = 1; floor <= 100; ++floor) EXPECT_TRUE(mine.IsGoodToChallenge(floor)) << "floor " << floor;
}

TEST_F(SpecialModesContentTest, EnemyTemplatesAreOfTheirRowsKindAndPlatform) {
    const EnemyTemplateCatalog catalog;
    // An empty catalogue would let the loop pass without checking anything.
    ASSERT_FALSE(catalog.All().empty());
    for (const auto& [name, info] : catalog.All()) {
        host::GameObject* object = m_Prefabs->SpawnEnemyPool(name, {});
        ASSERT_NE(object, nullptr) << name;
        const Enemy* enemy = object->GetComponent<Enemy>();
        ASSERT_NE(enemy, nullptr) << name;
        // The link runs from template name to spawned object, then by its m_EnemyID to the data
        // row. The kind is compared with that row, the platform with the catalogue entry.
        const EnemyDataConfig* row = m_Data->GetEnemyData(enemy->m_EnemyID);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(static_cast<int>(enemy->m_EnemyType), static_cast<int>(row->enemyType)) << name;
        EXPECT_EQ(static_cast<int>(enemy->m_Platform), info.platform) << name;
        // Each enemy goes back before the next is spawned, so they do not pile up over the loop.
        SimplePool::Despawn(*object);
    }
}

}  // namespace
}  // namespace quintet::content
