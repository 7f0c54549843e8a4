/*
 * Checks that WorldTemplates::Register turns authored layouts into templates that
 * PrefabManager::GetWorldConfig finds by world number. The layout texts must be in place before
 * Register runs, because it decides then which worlds get a template. Each template carries its
 * ConfigWorld as typed data.
 */
#include "data/WorldTemplates.h"

#include <gtest/gtest.h>

#include "WorldFixtures.h"
#include "core/PrefabManager.h"
#include "data/TableFixtures.h"
#include "data/WorldLayouts.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace {

class WorldTemplatesTest : public ::testing::Test {
protected:
    host::Engine engine{FixtureOnly()};
    WorldLayouts layouts;
};

TEST_F(WorldTemplatesTest, TheWorldConfigOfAnAuthoredLayoutCarriesItsWaves) {
    host::Resources::AddText("Levels/World_1", WorldLayoutText(1, "Enemy_Slime", 3));
    host::Resources::AddText("Levels/World_2", WorldLayoutText(2, "Enemy_Bat", 2));
    EXPECT_EQ(WorldTemplates::Register(layouts), 2);

    const host::Template* world2 = PrefabManager::GetWorldConfig(2);
    ASSERT_NE(world2, nullptr);
    const ConfigWorld* config = world2->Data<ConfigWorld>();
    // Data gives null when the requested type is not the stored one, as the int request below
    // shows, so the pointer is checked before use.
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->world, 2);
    ASSERT_EQ(config->waveConfigs.size(), 25u);
    EXPECT_EQ(config->GetLevelConfig(1)->waves.at(0).prefab, "Enemy_Bat");
    EXPECT_EQ(world2->Data<int>(), nullptr) << "the data is typed";
    // Past the authored worlds the templates replay them in turn.
    EXPECT_EQ(PrefabManager::GetWorldConfig(3), host::Templates::Find("Levels/World_1"));
    // World 4 replays (4 - 1) % 2 + 1 = 2 and returns the very same template, so its config still
    // says world 2.
    EXPECT_EQ(PrefabManager::GetWorldConfig(4), world2);
    EXPECT_EQ(PrefabManager::GetWorldConfig(0), nullptr);
}

// World 3 has a valid layout, but registration stops at the broken world 2, so only one template
// is counted. A gap in the numbering therefore hides every later world from the templates.
TEST_F(WorldTemplatesTest, ABrokenLayoutIsNoTemplateAndEndsTheAuthoredRun) {
    host::LogCapture log;
    host::Resources::AddText("Levels/World_1", WorldLayoutText(1, "Enemy_Slime"));
    host::Resources::AddText("Levels/World_2", "{\"waveConfigs\": []}");
    host::Resources::AddText("Levels/World_3", WorldLayoutText(3, "Enemy_Slime"));
    EXPECT_EQ(WorldTemplates::Register(layouts), 1);
    // The broken world is no template: it replays the one authored before it.
    EXPECT_EQ(PrefabManager::GetWorldConfig(2), host::Templates::Find("Levels/World_1"));
    EXPECT_TRUE(log.Contains("World layout \"Levels/World_2\" is not used", host::LogLevel::Error));
}

}  // namespace
