/*
 * Loads the real game data and templates into a running engine and checks how the campaign goes on
 * past its authored worlds. One test compares the gold of levels 25 apart, which is one world; the
 * other checks which layout a replayed world is given. Both take the number of authored worlds
 * from the data, so they hold when worlds are added.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "data/WorldLayouts.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"

using namespace quintet;

namespace quintet::content {
namespace {

class CampaignCurveTest : public ::testing::Test {
protected:
    // The log console is switched off for the whole process, so TearDown has to switch it on again
    // for the tests that follow.
    void SetUp() override {
        host::Log::SetConsoleEnabled(false);
        m_Data = &host::GameObject::Create("GameData").AddComponent<GameData>();
        m_Prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        GameTemplates::Load(*m_Prefabs);
    }
    void TearDown() override { host::Log::SetConsoleEnabled(true); }

    // Constructed with the fixture, before SetUp creates the first game objects. The two pointers
    // below own nothing.
    host::Engine m_Engine;
    GameData* m_Data = nullptr;
    PrefabManager* m_Prefabs = nullptr;
};

// A world, authored or replayed, never pays less than the world before it, level for level,
// through the authored worlds and two rounds of replays past them.
TEST_F(CampaignCurveTest, EachWorldPaysAtLeastTheOneBeforeLevelForLevel) {
    const int authored = m_Data->GetWorldLayouts().AuthoredWorldCount();
    ASSERT_GE(authored, 90);
    // Starts at 26, the first level with a world before it: 26 is compared with 1, 27 with 2. With
    // 90 authored worlds the loop ends at level 92 x 25 = 2300.
    for (int level = 26; level <= (authored + 2) * 25; ++level) {
        const std::string at = "level " + std::to_string(level) + " against " + std::to_string(level - 25);
        EXPECT_GE(m_Data->GetGoldEarnByWave(level), m_Data->GetGoldEarnByWave(level - 25)) << at;
    }
    // Where the authored worlds end, gold goes on from the last authored world's level.
    const int last = authored * 25;
    // Strictly more this time: with 90 worlds, level 2251 must pay more than level 2226, the first
    // level of the last authored world.
    EXPECT_GT(m_Data->GetGoldEarnByWave(last + 1), m_Data->GetGoldEarnByWave(last + 1 - 25));
}

// Replays start over from world 1: with 90 authored worlds, 91 gives World_1 and 183 gives
// World_3. World 0 does not exist and gives null.
TEST_F(CampaignCurveTest, TheLayoutTemplateOfAReplayedWorldIsTheOneItReplays) {
    const int authored = m_Data->GetWorldLayouts().AuthoredWorldCount();
    EXPECT_EQ(PrefabManager::GetWorldConfig(0), nullptr);
    EXPECT_EQ(PrefabManager::GetWorldConfig(3), host::Templates::Find("Levels/World_3"));
    EXPECT_EQ(PrefabManager::GetWorldConfig(authored + 1), host::Templates::Find("Levels/World_1"));
    EXPECT_EQ(PrefabManager::GetWorldConfig(2 * authored + 3), host::Templates::Find("Levels/World_3"));
    const auto* replayed = PrefabManager::GetWorldConfig(authored + 2)->Data<ConfigWorld>();
    ASSERT_NE(replayed, nullptr);
    // The prefab manager and the game data reach the layout by separate calls and must agree on
    // the waves of a replayed world.
    EXPECT_EQ(replayed->waveConfigs, m_Data->GetWorldLayouts().GetWorld(authored + 2)->waveConfigs);
}

}  // namespace
}  // namespace quintet::content
