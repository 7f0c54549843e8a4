/*
 * Covers the stones: loading their rows, finding them by id, type and level, drawing one at
 * random, and the cost and rarity that go with a level. Load registers the JSON and runs both
 * loaders, and LoadFullSet gives the draw and cost tests a common set. A search for a stone that
 * does not exist ends in null or an empty optional. Costs behave differently: a level outside the
 * table takes the nearest row.
 */
#include "data/StoneTables.h"

#include <gtest/gtest.h>

#include <map>

#include "FakeGameTexts.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/random/Random.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace {

using host::LogLevel;

class StoneTablesTest : public ::testing::Test {
protected:
    void Load(const char* rows) {
        host::Resources::AddText("tables/StoneConfig", rows);
        tables.LoadStoneConfig(data, texts);
        // Takes no data argument, so the costs do not depend on the rows a test passes in.
        tables.LoadCraftingStoneCost();
    }

    // Every kind at level 1 (ids 11..16), and a level 2 of rare kinds only (ids 24..26).
    void LoadFullSet() {
        // An id is level × 10 + StoneType, so 24 is type 4 at level 2. Types 1 to 3 form the basic
        // group and 4 to 6 the rare one.
        Load(R"([
            {"ID":"11","NameID":"500","StoneType":"1","Level":"1","Stat":"ATK","Value":"12.5"},
            {"ID":"12","StoneType":"2","Level":"1","Stat":"HP","Value":"3"},
            {"ID":"13","StoneType":"3","Level":"1"},
            {"ID":"14","StoneType":"4","Level":"1"},
            {"ID":"15","StoneType":"5","Level":"1"},
            {"ID":"16","StoneType":"6","Level":"1"},
            {"ID":"24","StoneType":"4","Level":"2"},
            {"ID":"25","StoneType":"5","Level":"2"},
            {"ID":"26","StoneType":"6","Level":"2"}])");
    }

    host::Engine engine;
    DataText data;
    FakeGameTexts texts;
    StoneTables tables;
};

TEST_F(StoneTablesTest, RowsAndTheirDefaults) {
    host::LogCapture log;
    // The repeated id 1 and the row with an empty Level are rejected, which leaves two stones and
    // two errors. Row 2 shows that NameID, Stat and Value may be missing.
    Load(R"([
        {"ID":"1","NameID":"500","StoneType":"2","Level":"4","Stat":"ATK","Value":"12"},
        {"ID":"2","StoneType":"1","Level":"4"},
        {"ID":"1","StoneType":"3","Level":"4"},
        {"ID":"3","Level":""}])");
    EXPECT_EQ(log.Count("Erro  "), 2u);
    EXPECT_EQ(tables.m_StoneDataConfig.size(), 2u);

    const StoneConfig* bare = tables.GetStoneConfig(2);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->stat, (StatConfig{StatType::NONE, 0.0f, 0.0f}));
    EXPECT_EQ(bare->nameID, 0);

    const StoneConfig* green = tables.GetStoneConfig(1);
    EXPECT_EQ(green->stoneType, StoneType::GREEN);
    // The name joins the row's own text 500, the fixed text 142 and the level, 4.
    EXPECT_EQ(green->GetStoneName(), "T500 T142 4");
    EXPECT_EQ(green->GetAbilityDes(), "S2 +12%");

    EXPECT_EQ(tables.GetStoneConfig(99), nullptr);
    EXPECT_TRUE(log.Contains("No stone with id 99", LogLevel::Error));
}

TEST_F(StoneTablesTest, ByLevelLookupsTakeTheFirstRowInTableOrder) {
    // Ids 9 and 4 share type and level. Row 9 comes first in the table and must win, although a
    // search in order of id would meet 4 first.
    Load(R"([
        {"ID":"9","StoneType":"2","Level":"3"},
        {"ID":"4","StoneType":"2","Level":"3"},
        {"ID":"5","StoneType":"1","Level":"3","Stat":"CRIT","Value":"2.5"}])");
    EXPECT_EQ(tables.GetStoneConfigByLevel(StoneType::GREEN, 3)->id, 9);
    EXPECT_EQ(tables.GetStoneConfigByType(3, StoneType::GREEN)->id, 9);
    EXPECT_EQ(tables.GetStoneConfigByLevel(StoneType::GREEN, 11), nullptr);
    EXPECT_EQ(tables.GetStoneConfig(5)->GetAbilityDes(), "S3 +2.5%");

    const auto basic = tables.GetBasicStoneConfig(3);
    // The list has one place for each basic type in order, and null where the level lacks that
    // stone. Its size therefore says nothing about how many stones exist, and callers must check
    // the entries.
    ASSERT_EQ(basic.size(), 3u);
    EXPECT_EQ(basic[0]->id, 5);
    EXPECT_EQ(basic[1]->id, 9);
    EXPECT_EQ(basic[2], nullptr);
    EXPECT_EQ(tables.GetRareStoneConfig(3), (std::vector<const StoneConfig*>{nullptr, nullptr, nullptr}));
}

TEST_F(StoneTablesTest, RandomStoneIsRareOneDrawInTen) {
    LoadFullSet();
    // A fixed seed makes the draws repeat from run to run, so the tolerances below cannot fail by
    // chance.
    host::Random::InitState(7);
    std::map<int, int> draws;
    const int kDraws = 6000;
    // A draw without a result is counted under -1, which would show up as an extra key beside the
    // six stone ids.
    for (int i = 0; i < kDraws; ++i) ++draws[tables.GetRandomStoneID(1).value_or(-1)];
    EXPECT_EQ(draws.size(), 6u);
    // Nine draws in ten go to the basic group and are shared by three stones, about 1,800 each,
    // give or take 180. The tenth is shared by the three rare stones, about 200 each, give or take
    // 90.
    for (int id : {11, 12, 13}) EXPECT_NEAR(draws[id], kDraws * 0.30, kDraws * 0.03) << id;
    for (int id : {14, 15, 16}) EXPECT_NEAR(draws[id], kDraws * 0.10 / 3, kDraws * 0.015) << id;
}

TEST_F(StoneTablesTest, RandomStoneOfAnEmptyGroupIsNone) {
    LoadFullSet();
    host::LogCapture log;
    int none = 0, rare = 0;
    // Level 2 has no basic stones, and a draw that lands on that group is not repeated, so about
    // 270 of the 300 give none. With so many draws, missing the rare group every time has a chance
    // of 0.9 to the power of 300, which is negligible.
    for (int i = 0; i < 300; ++i) {
        const std::optional<int> id = tables.GetRandomStoneID(2);
        if (!id) ++none;
        else if (*id >= 24 && *id <= 26) ++rare;
    }
    EXPECT_EQ(none + rare, 300);
    EXPECT_GT(none, 0);
    EXPECT_GT(rare, 0);
    EXPECT_TRUE(log.Contains("No basic stone of level 2", LogLevel::Error));
    EXPECT_FALSE(tables.GetRandomStoneID(7).has_value());
}

TEST_F(StoneTablesTest, CraftingCosts) {
    LoadFullSet();
    EXPECT_EQ(tables.GetStoneCraftingRequired(1), 10);
    EXPECT_EQ(tables.GetStoneCraftingRequiredGold(1), BigNumber(5'000));
    // Level 6 needs 6 and 800,000 gold for one craft, so three crafts come to 18 and 2,400,000.
    EXPECT_EQ(3 * tables.GetStoneCraftingRequired(6), 18);
    EXPECT_EQ((tables.GetStoneCraftingRequiredGold(6) * BigNumber(3)).ToInt(), 2'400'000);
    EXPECT_EQ(tables.GetStoneCraftingRequired(9), 3);
    EXPECT_EQ(tables.GetStoneCraftingRequiredGold(10).ToInt(), 250'000'000);

    host::LogCapture log;
    // Past the table the last row, level 10, applies. Below it the first row does, so level 0
    // costs the same as level 1.
    EXPECT_EQ(tables.GetStoneCraftingRequiredGold(11).ToInt(), 250'000'000);
    EXPECT_EQ(tables.GetStoneCraftingRequired(0), 10);
    EXPECT_EQ(tables.GetStoneCraftingRequiredGold(0).ToInt(), 5'000);
    // Both lookups for level 0 miss, but the missing row is reported once.
    EXPECT_EQ(log.Count("no row 0"), 1u);
}

TEST(StoneRarityTest, ByLevel) {
    // Levels outside 1 to 10 are COMMON. Rarity thus does not follow the costs, where level 11 is
    // treated like level 10.
    const std::pair<int, Rarity> cases[] = {{0, Rarity::COMMON},   {1, Rarity::COMMON}, {2, Rarity::COMMON},
                                            {3, Rarity::UNCOMMON}, {4, Rarity::UNCOMMON}, {6, Rarity::RARE},
                                            {7, Rarity::EPIC},     {10, Rarity::LEGEND}, {11, Rarity::COMMON}};
    for (const auto& [level, rarity] : cases) EXPECT_EQ(StoneTables::GetStoneRarity(level), rarity) << level;
}

}  // namespace
