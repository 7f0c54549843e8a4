/*
 * Checks the equipment tables: item rows by type, rarity pools, upgrade prices, fusing and the
 * built-in upgrade chances. SetUp registers small JSON tables with deliberate faults, and a test
 * then loads what it needs before asking the getters. Item pointers returned by different getters
 * are compared by address, which shows that they lead to the same stored rows. The EquipmentChance
 * tests use static methods and need no engine or loaded data.
 */
#include "data/EquipmentTables.h"

#include <gtest/gtest.h>

#include "FakeGameTexts.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace {

using host::LogLevel;

class EquipmentTablesTest : public ::testing::Test {
protected:
    // The fixture's engine already exists when SetUp runs, so the resources can be registered
    // here. Loading is left to the tests, because some must start a log capture first.
    void SetUp() override {
        host::Resources::AddText("tables/ItemWeapon", R"([
            {"ID":"1","Name":"Sword","Class":"1","Rarity":"1","Stat1":"ATK","Value1":"10","Stat2":"CRIT","Value2":"5"},
            {"ID":"2","Rarity":"3","Stat1":"HP","Value1":"4","Value2":"1"}])");
        host::Resources::AddText("tables/ItemHelmet", R"([
            {"ID":"1","Class":"2","Rarity":"1","Stat1":"HP","Value1":"20","Value2":"0"},
            {"ID":"3","Rarity":"1","Stat1":"HP","Value2":"0"}])");
        host::Resources::AddText("tables/ItemArmor", R"([
            {"ID":"5","Rarity":"3","Value1":"1","Value2":"2"},
            {"ID":"5","Rarity":"1","Value1":"9","Value2":"9"}])");
        host::Resources::AddText("tables/ItemBoost", R"([{"ID":"8","Rarity":"1","Value1":"3","Value2":"3"}])");
        host::Resources::AddText("tables/UpgradeItemPrice", R"([
            {"Level":"1","Gold":"100","Essence":"10"},
            {"Level":"2","Gold":"1K","Essence":"20"},
            {"Level":"3"}])");
        // The second row repeats a rarity and rank with another cost, and the third lacks its ID,
        // to exercise first-match lookup and rejection.
        host::Resources::AddText("tables/FuseCost", R"([
            {"ID":"1","Rarity":"2","Rank":"2","Cost":"30"},
            {"ID":"2","Rarity":"2","Rank":"2","Cost":"99"},
            {"Rarity":"2","Rank":"3","Cost":"50"}])");
        host::Resources::AddText("tables/Fuse", R"([
            {"ID":"1","Rarity":"3","Rank":"1","RarityValue":"10","RankBonus":"4","LevelBonus":"2"}])");
    }

    void LoadAll() {
        tables.LoadFuseCost(data);
        tables.LoadFuseValue(data);
        tables.LoadEquipItem(data, texts);
        tables.LoadUpgradeItemPrice(data);
    }

    host::Engine engine;
    DataText data;
    FakeGameTexts texts;
    EquipmentTables tables;
};

TEST_F(EquipmentTablesTest, ItemRowsBuildTheirTwoStatLines) {
    LoadAll();
    const WeaponItemConfigData* sword = tables.GetWeaponItemConfigData(1);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->equipmentType, EquipmentType::WEAPON);
    EXPECT_EQ(sword->classType, Class::WARRIOR);
    EXPECT_EQ(sword->rarity, Rarity::COMMON);
    ASSERT_EQ(sword->statConfigs.size(), 2u);
    // "ATK" becomes the percentage attack stat. The last value is 1 for the first stat line and 0
    // for the second.
    EXPECT_EQ(sword->statConfigs[0], (StatConfig{StatType::ATK_PERCENT, 10.0f, 1.0f}));
    EXPECT_EQ(sword->statConfigs[1], (StatConfig{StatType::CRIT, 5.0f, 0.0f}));
    EXPECT_EQ(tables.GetBoostItemConfigData(8)->classType, Class::NONE);
    // This row names no stats at all, which gives NONE instead of rejecting it.
    EXPECT_EQ(tables.GetBoostItemConfigData(8)->statConfigs[1].statType, StatType::NONE);
}

TEST_F(EquipmentTablesTest, TypesHaveSeparateIdSpaces) {
    LoadAll();
    const EquipItemConfigData* weapon = tables.GetEquipItemConfigData(1, EquipmentType::WEAPON);
    const EquipItemConfigData* helmet = tables.GetEquipItemConfigData(1, EquipmentType::HELMET);
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(helmet, nullptr);
    // Weapon 1 and helmet 1 share an ID but are different rows, so an ID means something only
    // together with its type.
    EXPECT_NE(weapon, helmet);
    EXPECT_EQ(helmet->equipmentType, EquipmentType::HELMET);
    EXPECT_EQ(tables.GetEquipItemConfigData(1, Item::WEAPON_ITEM), weapon);
    EXPECT_EQ(tables.GetEquipItemConfigData(1, Item::HELMET_ITEM), helmet);
    EXPECT_EQ(tables.GetEquipItemConfigData(5, Item::ARMOR_ITEM), tables.GetArmorItemConfigData(5));
    // Boots are kept in the boost table, so this item kind must lead there.
    EXPECT_EQ(tables.GetEquipItemConfigData(8, Item::BOOTS_ITEM), tables.GetBoostItemConfigData(8));
    // EQUIP_ITEM and NONE name no particular table, so even an existing ID finds nothing.
    EXPECT_EQ(tables.GetEquipItemConfigData(1, Item::EQUIP_ITEM), nullptr);
    EXPECT_EQ(tables.GetEquipItemConfigData(1, EquipmentType::NONE), nullptr);
    EXPECT_EQ(tables.GetEquipItemConfigData(4, EquipmentType::WEAPON), nullptr);
}

TEST_F(EquipmentTablesTest, RejectedRowsStayOutOfThePools) {
    host::LogCapture log;
    tables.LoadEquipItem(data, texts);
    // Helmet 3 lacks "Value1"; the second armour 5 repeats an id.
    EXPECT_EQ(tables.GetHelmetItemConfigData(3), nullptr);
    // The first row with ID 5 is the rare one, and it must win over the later common one.
    EXPECT_EQ(tables.GetArmorItemConfigData(5)->rarity, Rarity::RARE);
    EXPECT_EQ(log.Count("Erro  "), 2u);
    EXPECT_TRUE(log.Contains("Erro  repeated ID 5", LogLevel::Error));

    // Weapons first, then helmets, armours and boots, each in row order.
    const auto& common = tables.GetEquipItemPool(Rarity::COMMON);
    ASSERT_EQ(common.size(), 3u);
    EXPECT_EQ(common[0], tables.GetWeaponItemConfigData(1));
    EXPECT_EQ(common[1], tables.GetHelmetItemConfigData(1));
    EXPECT_EQ(common[2], tables.GetBoostItemConfigData(8));
    // Weapon 2 and armour 5. The rejected armour row must not appear in the common pool above
    // either.
    EXPECT_EQ(tables.GetEquipItemPool(Rarity::RARE).size(), 2u);
    EXPECT_TRUE(tables.GetEquipItemPool(Rarity::LEGEND).empty());
}

TEST_F(EquipmentTablesTest, RandomItemFallsBackToTheNearestRarity) {
    LoadAll();
    // The pick is random, so it is repeated to make a wrong rarity likely to show.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(tables.GetRandomItemByRarity(Rarity::COMMON)->rarity, Rarity::COMMON);
        EXPECT_EQ(tables.GetRandomItemByRarity(Rarity::UNCOMMON)->rarity, Rarity::COMMON);  // tie: the lower
        // No legendary item is loaded, and RARE is the closest rarity that has any.
        EXPECT_EQ(tables.GetRandomItemByRarity(Rarity::LEGEND)->rarity, Rarity::RARE);
    }
    // With nothing loaded there is no rarity to fall back to, so the result is null and an error
    // is logged.
    EquipmentTables empty;
    host::LogCapture log;
    EXPECT_EQ(empty.GetRandomItemByRarity(Rarity::COMMON), nullptr);
    EXPECT_TRUE(log.Contains("No equipment", LogLevel::Error));
}

TEST_F(EquipmentTablesTest, UpgradePricesUseTheNearestRowAndLogOnce) {
    LoadAll();
    EXPECT_EQ(tables.GetUpgradeItemGoldCost(1, Rarity::COMMON), BigNumber(100));
    // Rarity scales the gold price: 100 * 1.8 for EPIC. The float factor is widened as in the
    // tested code, so the comparison can be exact.
    EXPECT_EQ(tables.GetUpgradeItemGoldCost(1, Rarity::EPIC), BigNumber(100.0 * static_cast<double>(1.8f)));
    // "1K" is 1000 and LEGEND doubles it; BigNumber(2, 1) is 2 with one step of a thousand.
    EXPECT_EQ(tables.GetUpgradeItemGoldCost(2, Rarity::LEGEND), BigNumber(2, 1));
    EXPECT_EQ(tables.GetUpgradeEquipItemEssence(2), BigNumber(20));
    EXPECT_EQ(tables.GetUpgradeEquipItemEssence(3), BigNumber(1));  // absent columns take 1

    host::LogCapture log;
    // Level 9 uses the last row, level 3, whose missing columns count as 1.
    EXPECT_EQ(tables.GetUpgradeEquipItemEssence(9), BigNumber(1));
    EXPECT_EQ(tables.GetUpgradeItemGoldCost(9, Rarity::COMMON), BigNumber(1));
    // Level 0 uses the first row and so costs 10 essence.
    EXPECT_EQ(tables.GetUpgradeEquipItemEssence(0), BigNumber(10));
    // Two getters asked for level 9, yet the notice appears once per missing row.
    EXPECT_EQ(log.Count("no row 9"), 1u);
    EXPECT_EQ(log.Count("no row 0"), 1u);
}

TEST_F(EquipmentTablesTest, NamesComeFromTheGameTexts) {
    LoadAll();
    // The fake texts answer with the requested text number, so this checks the number chosen: 253
    // for COMMON, rising to 257 for LEGEND.
    EXPECT_EQ(tables.GetRarityName(Rarity::COMMON), "T253");
    // A rarity outside the enum takes the name of COMMON.
    EXPECT_EQ(tables.GetRarityName(static_cast<Rarity>(9)), "T253");
    EXPECT_EQ(tables.GetRarityName(Rarity::UNCOMMON), "T254");
    EXPECT_EQ(tables.GetRarityName(Rarity::LEGEND), "T257");
    EXPECT_EQ(tables.GetEquipmentName(EquipmentType::WEAPON), "T326");
    EXPECT_EQ(tables.GetEquipmentName(EquipmentType::BOOTS), "T329");
    EXPECT_EQ(tables.GetEquipmentName(EquipmentType::NONE), "");
}

TEST_F(EquipmentTablesTest, FuseLookupsTakeTheFirstMatch) {
    LoadAll();
    EXPECT_EQ(tables.m_FuseCosts.size(), 2u);  // the row without "ID" is rejected
    EXPECT_EQ(tables.GetFuseCost(Rarity::UNCOMMON, 2), 30);
    // The only row for rank 3 was rejected at loading, so the lookup finds nothing and returns 0.
    EXPECT_EQ(tables.GetFuseCost(Rarity::UNCOMMON, 3), 0);
    // Base value plus rank bonus plus level times level bonus: 10 + 4 + 5 * 2 = 24. An unknown
    // rank gives 0.
    EXPECT_EQ(tables.GetFuseValue(Rarity::RARE, 1, 5), 10 + 4 + 5 * 2);
    EXPECT_EQ(tables.GetFuseValue(Rarity::RARE, 2, 5), 0);
}

TEST(EquipmentChanceTest, UpgradeTryWeights) {
    struct Case {
        int level;
        int up, same, down;
    };
    // From level 15 on the weights stay at 5, 60 and 35, and a negative level gets the same. A
    // downgrade first becomes possible at level 8.
    const Case cases[] = {{0, 100, 0, 0},  {1, 100, 0, 0},  {2, 99, 1, 0},   {7, 60, 40, 0},
                          {8, 50, 25, 25}, {9, 35, 40, 25}, {10, 20, 50, 30}, {14, 8, 62, 30},
                          {15, 5, 60, 35}, {40, 5, 60, 35}, {-1, 5, 60, 35}};
    for (const Case& c : cases) {
        const ChanceTable<int> table = EquipmentTables::GetUpgradeItemChanceTable(c.level, false);
        int up = 0, same = 0, down = 0;
        // Sums the weights by outcome: 1 is up, 0 is no change and anything else is down. Summing
        // works whether or not the table holds entries of weight 0.
        for (const auto& entry : table.table)
            (entry.id == 1 ? up : entry.id == 0 ? same : down) += entry.chance;
        EXPECT_EQ(up, c.up) << c.level;
        EXPECT_EQ(same, c.same) << c.level;
        EXPECT_EQ(down, c.down) << c.level;
        EXPECT_EQ(table.total, 100) << c.level;
        EXPECT_EQ(EquipmentTables::GetUpgradeEquipItemChance(c.level), c.up);
        EXPECT_EQ(EquipmentTables::GetDowngradeEquipItemChance(c.level), c.down);
    }
}

TEST(EquipmentChanceTest, LuckyStoneRaisesOnlyTheUpWeight) {
    const ChanceTable<int> low = EquipmentTables::GetUpgradeItemChanceTable(3, true);
    // Tries the full range of draws, since at level 3 the stone must leave no chance of failure.
    for (int no = 0; no < low.total; ++no) EXPECT_EQ(low.GetItem(no), 1);

    const ChanceTable<int> high = EquipmentTables::GetUpgradeItemChanceTable(10, true);
    ASSERT_EQ(high.table.size(), 3u);
    // Without the stone, level 10 has 20, 50 and 30. The stone moves 15 from no change to up and
    // leaves the downgrade weight alone.
    EXPECT_EQ(high.table[0].chance, 35);
    EXPECT_EQ(high.table[1].chance, 35);
    EXPECT_EQ(high.table[2].chance, 30);
}

TEST(EquipmentChanceTest, BuiltInSmallTables) {
    EXPECT_EQ(EquipmentTables::GetUpgradeLuckyStonePrice(0), 1);
    EXPECT_EQ(EquipmentTables::GetUpgradeLuckyStonePrice(10), 1);
    // One stone suffices up to level 10 and two are needed from 11. A negative level also costs
    // two.
    EXPECT_EQ(EquipmentTables::GetUpgradeLuckyStonePrice(11), 2);
    EXPECT_EQ(EquipmentTables::GetUpgradeLuckyStonePrice(-1), 2);
    EXPECT_EQ(EquipmentTables::GetBonusItemByRank(1), 0.0f);
    EXPECT_EQ(EquipmentTables::GetBonusItemByRank(2), 10.0f);
    EXPECT_EQ(EquipmentTables::GetBonusItemByRank(5), 25.0f);
    // Rank 6 lies beyond the table and gives no bonus, the same as rank 1.
    EXPECT_EQ(EquipmentTables::GetBonusItemByRank(6), 0.0f);
}

}  // namespace
