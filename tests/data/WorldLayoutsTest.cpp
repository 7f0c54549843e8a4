/*
 * Checks how WorldLayouts maps levels to worlds and reads, keeps and replays the layouts named
 * "Levels/World_N". A layout is read on first use and kept until Clear, so a test adds its texts
 * before the first lookup. Worlds without a usable layout of their own borrow an authored one, and
 * with none authored the lookups give null.
 */
#include "data/WorldLayouts.h"

#include <gtest/gtest.h>

#include "WorldFixtures.h"
#include "data/TableFixtures.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace {

using host::LogLevel;

class WorldLayoutsTest : public ::testing::Test {
protected:
    // Declared before the layouts so that it is built first and destroyed last.
    host::Engine engine{FixtureOnly()};
    WorldLayouts layouts;
};

// A world has 25 levels and both numbers start at 1, so level 50 gives 49 / 25 + 1 = 2 and 49 % 25
// + 1 = 25. Zero and negative levels count as level 1. The functions are static, so no engine is
// needed.
TEST(WorldNumbersTest, LevelsMapToWorldAndPlace) {
    struct Case {
        int level, world, inWorld;
    };
    const Case cases[] = {{1, 1, 1}, {24, 1, 24}, {25, 1, 25}, {26, 2, 1}, {50, 2, 25},
                          {51, 3, 1}, {0, 1, 1},  {-7, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(WorldLayouts::WorldOfLevel(c.level), c.world) << c.level;
        EXPECT_EQ(WorldLayouts::LevelInWorld(c.level), c.inWorld) << c.level;
    }
}

TEST_F(WorldLayoutsTest, ReadsEachLayoutOnce) {
    host::Resources::AddText("Levels/World_1", WorldLayoutText(1, "Enemy_A"));
    const ConfigWorld* first = layouts.GetWorld(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetLevelConfig(1)->waves.front().prefab, "Enemy_A");

    // Replacing the text has no effect yet: the same pointer and the old enemy come back until
    // Clear is called.
    host::Resources::AddText("Levels/World_1", WorldLayoutText(1, "Enemy_B"));
    EXPECT_EQ(layouts.GetWorld(1), first);
    EXPECT_EQ(layouts.GetLevelConfig(25)->waves.front().prefab, "Enemy_A");

    // After this the layout is read anew, and the test no longer uses the pointer in first.
    layouts.Clear();
    EXPECT_EQ(layouts.GetLevelConfig(25)->waves.front().prefab, "Enemy_B");
}

TEST_F(WorldLayoutsTest, WorldsPastTheAuthoredOnesReplayThemInTurn) {
    host::Resources::AddText("Levels/World_1", WorldLayoutText(1, "Enemy_A"));
    host::Resources::AddText("Levels/World_2", WorldLayoutText(2, "Enemy_B"));
    EXPECT_EQ(layouts.AuthoredWorldCount(), 2);
    // With two authored worlds, world 3 replays (3 - 1) % 2 + 1 = 1 and world 40 replays 39 % 2 +
    // 1 = 2.
    const std::pair<int, const char*> cases[] = {{3, "Enemy_A"}, {4, "Enemy_B"}, {5, "Enemy_A"}, {40, "Enemy_B"}};
    for (const auto& [world, enemy] : cases) {
        const ConfigWorld* layout = layouts.GetWorld(world);
        ASSERT_NE(layout, nullptr) << world;
        // A replayed layout carries the number of the world asked for, not that of its source.
        EXPECT_EQ(layout->world, world);
        EXPECT_EQ(layout->GetLevelConfig(3)->waves.front().prefab, enemy) << world;
    }
    // Level 51 is world 3's first level.
    EXPECT_EQ(layouts.GetLevelConfig(51), layouts.GetWorld(3)->GetLevelConfig(1));
    // Worlds start at 1, so 0 is not replaced by a replayed layout.
    EXPECT_EQ(layouts.GetWorld(0), nullptr);
}

TEST_F(WorldLayoutsTest, ABrokenLayoutIsReportedAndReplaced) {
    host::Resources::AddText("Levels/World_1", WorldLayoutText(1, "Enemy_A"));
    // The JSON is valid but has no levels, which is enough for the layout to be refused.
    host::Resources::AddText("Levels/World_2", R"({"world":2,"waveConfigs":[]})");
    host::Resources::AddText("Levels/World_3", WorldLayoutText(9, "Enemy_C"));
    host::LogCapture log;
    // World 2 falls back to world 1's waves, so callers still get a playable layout along with the
    // logged error.
    EXPECT_EQ(layouts.GetWorld(2)->GetLevelConfig(1)->waves.front().prefab, "Enemy_A");
    EXPECT_TRUE(log.Contains("\"Levels/World_2\" is not used", LogLevel::Error));
    // A world's own layout is used under its own number whatever it names.
    EXPECT_EQ(layouts.GetWorld(3)->world, 3);
    EXPECT_EQ(layouts.GetWorld(3)->GetLevelConfig(1)->waves.front().prefab, "Enemy_C");
    EXPECT_TRUE(log.Contains("names world 9", LogLevel::Warning));
}

// The lookups ask for world 1 and, through level 30, world 2, yet the error is logged once and not
// per call.
TEST_F(WorldLayoutsTest, NoAuthoredLayoutGivesNoneAndOneError) {
    host::LogCapture log;
    EXPECT_EQ(layouts.GetWorld(1), nullptr);
    EXPECT_EQ(layouts.GetLevelConfig(30), nullptr);
    EXPECT_EQ(log.Count("No world layout is authored"), 1u);
}

}  // namespace
