/*
 * Covers the mine's floor table with the rewards worked out from it, the challenge table with its
 * enemy lists, and the bonus by hero level. A test registers JSON under the asset name, calls the
 * matching load method and then looks rows up by id. Rejected rows are logged and left out. A
 * floor that is not in the table borrows another row, whereas an unknown challenge gives null.
 */
#include "data/MineTables.h"

#include <gtest/gtest.h>

#include <string>

#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace {

class MineTablesTest : public ::testing::Test {
protected:
    // Declared first, so the engine is running before a test hands a table to Resources.
    host::Engine engine;
    DataText data;
    MineTables tables;
};

TEST_F(MineTablesTest, FloorRewards) {
    host::Resources::AddText("tables/MineEssenceConfig", R"([
        {"ID":"1","Gold":"10","Time":"600","Essence":"0.5"},
        {"ID":"2","Gold":"1000000","Time":"3600","Essence":"1"}])");
    tables.LoadMineEssenceConfig(data);
    const MineEssenceConfig* floor = tables.GetMineEssenceConfig(1);
    ASSERT_NE(floor, nullptr);

    // Both amounts are the column times Time, with essence first: 0.5 × 600 = 300 and 10 × 600 =
    // 6,000.
    const std::vector<ItemPackage> base = floor->GetBaseRewards();
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(base[0].item, Item::ESSENCE);
    EXPECT_EQ(base[0].GetAmount(), BigNumber(300));
    EXPECT_EQ(base[1].item, Item::GOLD);
    EXPECT_EQ(base[1].GetAmount(), BigNumber(6'000));

    // The gold to unlock is 5,000 times the Gold column: 10 × 5,000 = 50,000 here, and 1,000,000 ×
    // 5,000 = 5B for the second floor.
    const std::vector<ItemPackage> unlock = floor->GetUnlockRewards();
    ASSERT_EQ(unlock.size(), 2u);
    EXPECT_EQ(unlock[0].GetAmount(), BigNumber(1'800));
    EXPECT_EQ(unlock[1].GetAmount(), BigNumber(50'000));

    // Past 32 bits: 3.6 billion gold a cycle, 5 billion to unlock.
    const MineEssenceConfig* rich = tables.GetMineEssenceConfig(2);
    EXPECT_EQ(rich->GetBaseRewards()[1].GetAmount().ToString(), "3.6B");
    EXPECT_EQ(rich->GetUnlockMinesGold().ToString(), "5B");
}

TEST_F(MineTablesTest, EveryFloorColumnIsRequired) {
    // The first four rows lack Essence, Time, Gold and ID in turn, and the last repeats ID 5. That
    // makes five errors and one row kept, the first with ID 5, whose gold is 1.
    host::Resources::AddText("tables/MineEssenceConfig", R"([
        {"ID":"1","Gold":"1","Time":"1"},
        {"ID":"2","Gold":"1","Essence":"1"},
        {"ID":"3","Time":"1","Essence":"1"},
        {"Gold":"1","Time":"1","Essence":"1"},
        {"ID":"5","Gold":"1","Time":"1","Essence":"1"},
        {"ID":"5","Gold":"2","Time":"1","Essence":"1"}])");
    host::LogCapture log;
    tables.LoadMineEssenceConfig(data);
    EXPECT_EQ(log.Count("Erro  "), 5u);
    ASSERT_EQ(tables.m_MineEssenceConfigs.size(), 1u);
    EXPECT_EQ(tables.GetMineEssenceConfig(5)->gold, 1);
}

TEST_F(MineTablesTest, FloorsPastTheTableUseTheRowOfTheRowCount) {
    std::string rows = "[";
    for (int floor = 1; floor <= 12; ++floor)
        rows += (floor > 1 ? "," : "") + std::string(R"({"ID":")") + std::to_string(floor) +
                R"(","Gold":"1","Time":"1","Essence":"1"})";
    host::Resources::AddText("tables/MineEssenceConfig", rows + "]");
    tables.LoadMineEssenceConfig(data);
    // Floor 15 is not in the table, so the number of rows, 12, is tried as the floor id.
    EXPECT_EQ(tables.GetMineEssenceConfig(15)->floorID, 12);

    // With gaps the row count names no floor; the highest floor stands in.
    host::Resources::AddText("tables/MineEssenceConfig", R"([
        {"ID":"1","Gold":"1","Time":"1","Essence":"1"},
        {"ID":"2","Gold":"1","Time":"1","Essence":"1"},
        {"ID":"7","Gold":"1","Time":"1","Essence":"1"}])");
    // Loading again replaces the earlier table. Were the twelve floors still there, floor 3 would
    // be found and the next check would fail.
    tables.LoadMineEssenceConfig(data);
    // Floor 3 is absent, and the row count is also 3, so the lookup ends at the highest floor, 7.
    // Floor 9 goes the same way: 9, then 3, then 7.
    EXPECT_EQ(tables.GetMineEssenceConfig(3)->floorID, 7);
    EXPECT_EQ(tables.GetMineEssenceConfig(9)->floorID, 7);

    // A table that was never loaded has no row to lend, so the answer is null and callers must
    // allow for it.
    MineTables empty;
    host::LogCapture log;
    EXPECT_EQ(empty.GetMineEssenceConfig(1), nullptr);
    EXPECT_TRUE(log.Contains("\"MineEssenceConfig\" is empty", host::LogLevel::Error));
}

TEST_F(MineTablesTest, ChallengeEnemiesSkipAbsentColumns) {
    host::Resources::AddText("tables/MineBoss", R"([
        {"ID":"1","Level":"30","E1":"101","E2":"102","E4":"104"},
        {"Level":"5","E1":"7"},
        {"ID":"2","E1":"x"}])");
    host::LogCapture log;
    tables.LoadMineBossConfig(data);
    EXPECT_EQ(log.Count("Erro  "), 1u);
    const MineBossConfig* boss = tables.GetMineBossConfig(1);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->level, 30);
    // The list closes up over the absent E3, so 104 from column E4 sits at index 2. An index does
    // not tell the column.
    EXPECT_EQ(boss->enemies, (std::vector<int>{101, 102, 104}));
    // Unlike in the floor table, a missing ID is no error here: it reads as 0, and the row is
    // found under 0.
    EXPECT_EQ(tables.GetMineBossConfig(0)->enemies, (std::vector<int>{7}));
    // One unreadable enemy rejects the whole row and accounts for the single error.
    EXPECT_EQ(tables.GetMineBossConfig(2), nullptr);
}

TEST(MineBonusTest, HeroLevelTenthsOfAPercent) {
    EXPECT_FLOAT_EQ(MineTables::GetBonusMinePercentage(25), 2.5f);
    EXPECT_FLOAT_EQ(MineTables::GetBonusMinePercentage(0), 0.0f);
}

}  // namespace
