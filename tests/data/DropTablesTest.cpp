/*
 * Checks the reward tables: drop rates by level, box contents, wheel slots and the fixed prices
 * and chances built into DropTables. The fixture tests register JSON text as a resource, call the
 * matching load method and then query the getters, which return pointers to the stored rows.
 * Faulty rows are dropped and logged as errors, so log counts are part of the expected result. The
 * DropBuiltIn tests call static methods and need neither an engine nor a load.
 */
#include "data/DropTables.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace {

using host::LogLevel;

// The engine is declared first, so it is built before the tables and destroyed after them.
class DropTablesTest : public ::testing::Test {
protected:
    host::Engine engine;
    DataText data;
    DropTables tables;
};

TEST_F(DropTablesTest, DropRateRowsWeighTheirRarities) {
    host::Resources::AddText("tables/CampaignDropRate", R"([
        {"Level":"1","Common":"60","Rare":"40"},
        {"Level":"2","Common":"60","Epic":""},
        {"Level":"3","Common":"0","Uncommon":"-4","Legendary":"7"},
        {"Level":"4"}])");
    host::LogCapture log;
    tables.LoadCampaignDropRate(data);
    EXPECT_EQ(log.Count("Erro  "), 1u);  // the present but empty "Epic"
    // One unreadable weight rejects the whole row, even though its "Common" value is valid.
    EXPECT_EQ(tables.m_CampaignDropRates.count(2), 0u);

    const ChanceTable<Rarity>& first = tables.GetCampaignDropRate(1)->chanceTable;
    // The weights 60 and 40 add up to 100 and split the draws: 0 to 59 give COMMON and 60 to 99
    // give RARE. The checks sit on both sides of the border.
    EXPECT_EQ(first.total, 100);
    EXPECT_EQ(first.GetItem(0), Rarity::COMMON);
    EXPECT_EQ(first.GetItem(59), Rarity::COMMON);
    EXPECT_EQ(first.GetItem(60), Rarity::RARE);
    EXPECT_EQ(first.GetItem(99), Rarity::RARE);

    // Zero and negative weights add nothing, so only the 7 of "Legendary" remains and a random
    // draw cannot give another rarity.
    EXPECT_EQ(tables.GetCampaignDropRate(3)->chanceTable.total, 7);
    EXPECT_EQ(tables.GetCampaignDropRate(3)->GetRarityItem(), Rarity::LEGEND);
    EXPECT_EQ(tables.GetCampaignDropRate(4)->GetRarityItem(), Rarity::NONE);  // no weights: nothing drops
}

TEST_F(DropTablesTest, TiersOutsideTheRowsUseTheNearestRow) {
    host::Resources::AddText("tables/BossDropRate", R"([{"Level":"2","Epic":"1"},{"Level":"5","Legendary":"1"}])");
    tables.LoadBossDropRate(data);
    host::LogCapture log;
    // The rows are fetched straight from the map, so the getter can be compared by address.
    const ItemDropRate* second = &tables.m_BossDropRates.at(2);
    const ItemDropRate* fifth = &tables.m_BossDropRates.at(5);
    // Only rows 2 and 5 exist. Level 9 is nearest to 5 and level 1 to 2, while 3 lies one step
    // from 2 and two from 5.
    EXPECT_EQ(tables.GetBossDropRate(9), fifth);
    EXPECT_EQ(tables.GetBossDropRate(1), second);
    EXPECT_EQ(tables.GetBossDropRate(3), second);
    EXPECT_EQ(tables.GetBossDropRate(9), fifth) << "asked again: the same row, not logged again";
    EXPECT_EQ(log.Count("no row 9"), 1u);
    EXPECT_EQ(tables.GetCampaignDropRate(1), nullptr);  // never loaded: empty
}

TEST_F(DropTablesTest, BoxTablesKeepEveryRowInOrder) {
    // Two rows are faulty, one without "ID" and one with a chance that is no number. The two rows
    // sharing ID 1 both stay, because a box is a list of rewards and not a map by ID.
    host::Resources::AddText("tables/NormalBox", R"([
        {"ID":"1","Amount":"3","Chance":"50"},
        {"ID":"1","Item_ID":"14","Amount":"2","Chance":"30","Value":"4"},
        {"Item_ID":"1","Amount":"5"},
        {"ID":"3","Item_ID":"16","Amount":"1","Chance":"x"}])");
    const char* others[] = {"RareBox", "EpicBox", "GoldNormalBox", "GoldRareBox", "GoldEpicBox"};
    // The IDs 10 to 14 follow the order of the names, so a getter wired to the wrong file shows up
    // below.
    for (int i = 0; i < 5; ++i)
        host::Resources::AddText(std::string("tables/") + others[i],
                                 R"([{"ID":")" + std::to_string(i + 10) + R"(","Item_ID":"0","Amount":"2"}])");
    host::LogCapture log;
    tables.LoadBoxChance(data);
    EXPECT_EQ(log.Count("Erro  "), 2u);

    const auto normal = tables.GetCommonBoxRewards();
    ASSERT_EQ(normal.size(), 2u);
    // The getter returns the address of the stored row, so its result must not outlive the tables.
    EXPECT_EQ(normal[0], &tables.m_NormalBoxRewardPackages[0]);
    // A row without "Item_ID" yields gold.
    EXPECT_EQ(normal[0]->itemPack.item, Item::GOLD);
    EXPECT_EQ(normal[0]->itemPack.GetAmount(), BigNumber(3));
    EXPECT_EQ(normal[0]->chance, 50);
    EXPECT_EQ(normal[1]->id, 1);
    EXPECT_EQ(normal[1]->itemPack.item, Item::STONE);
    // "Value" is stored twice, in the item pack and in the reward row.
    EXPECT_EQ(normal[1]->itemPack.i2, 4);
    EXPECT_EQ(normal[1]->value, 4);

    EXPECT_EQ(tables.GetRareBoxRewards().at(0)->id, 10);
    EXPECT_EQ(tables.GetEpicBoxRewards().at(0)->id, 11);
    EXPECT_EQ(tables.GetGoldCommonBoxRewards().at(0)->id, 12);
    EXPECT_EQ(tables.GetGoldRareBoxRewards().at(0)->id, 13);
    EXPECT_EQ(tables.GetGoldEpicBoxRewards().at(0)->id, 14);
}

TEST_F(DropTablesTest, WheelSlots) {
    host::Resources::AddText("tables/SpinChance", R"([
        {"ID":"1","Item_ID":"1","Amount":"20","Chance":"15","SpriteName":"gem_20"},
        {"ID":"2","Amount":"2"}])");
    tables.LoadSpinPackage(data);
    const auto slots = tables.GetSpinePackages();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->item.item, Item::GEM);
    EXPECT_EQ(slots[0]->chance, 15.0f);
    // The rows have no growth column, so the increase is 0 and the amount stays 20 at the levels
    // tried.
    EXPECT_EQ(slots[0]->increaseAmount, 0.0f);
    EXPECT_EQ(slots[0]->spriteName, "gem_20");
    EXPECT_EQ(slots[1]->spriteName, "");
    for (int level : {1, 2, 10}) EXPECT_EQ(slots[0]->GetAmount(level), BigNumber(20)) << level;

    // Works on a copy to leave the loaded table as it is. At level 3 the amount is 2 + 1.5 * (3 -
    // 1) = 5, so level 1 gives the plain amount.
    SpinPackage growing = *slots[1];
    growing.increaseAmount = 1.5f;
    EXPECT_EQ(growing.GetAmount(3), BigNumber(5));
}

TEST(DropBuiltInTest, BoxGemPrices) {
    // Box type, price of one and price of ten. Ten cost nine times the single price, for example 9
    // * 50 = 450.
    const std::tuple<int, int, int> prices[] = {{0, 50, 450},   {1, 300, 2700}, {2, 300, 2700}, {3, 300, 2700},
                                                {4, 400, 3600}, {5, 400, 3600}, {7, 300, 2700}};
    for (const auto& [type, one, ten] : prices) {
        EXPECT_EQ(DropTables::GetBoxGemPrice(static_cast<BoxType>(type)), one) << type;
        EXPECT_EQ(DropTables::GetBoxGemPriceX10(static_cast<BoxType>(type)), ten) << type;
    }
}

TEST(DropBuiltInTest, AdOfferAmounts) {
    EXPECT_EQ(DropTables::GetAdsGoldList(1), (std::vector<int>{30'000, 60'000, 100'000}));
    EXPECT_EQ(DropTables::GetAdsGoldList(3), (std::vector<int>{80'000, 120'000, 200'000}));
    EXPECT_EQ(DropTables::GetAdsGoldList(8), (std::vector<int>{280'000, 360'000, 500'000}));
    // Past 8 the last list is used again, whereas 0 gives an empty list.
    EXPECT_EQ(DropTables::GetAdsGoldList(9), DropTables::GetAdsGoldList(8));
    EXPECT_TRUE(DropTables::GetAdsGoldList(0).empty());
    EXPECT_EQ(DropTables::GetAdsEssenceList(), (std::vector<int>{1'000, 1'000, 1'000}));
    EXPECT_EQ(DropTables::GetAdsSpinList(), (std::vector<int>{1, 1, 1}));
}

TEST(DropBuiltInTest, EquipmentBoxAndBoosters) {
    const ChanceTable<Rarity> box = DropTables::GetEquipBoxRarityChance();
    ASSERT_EQ(box.table.size(), 4u);
    // The weights add up to 100, so they read as percentages: UNCOMMON has 58.
    EXPECT_EQ(box.total, 100);
    EXPECT_EQ(box.table[1].id, Rarity::UNCOMMON);
    EXPECT_EQ(box.table[1].chance, 58);
    EXPECT_EQ(box.table[3].id, Rarity::EPIC);
    EXPECT_EQ(DropTables::GetBoosterBonusValue(BoosterType::DOUBLE_GOLD), 100);
    EXPECT_EQ(DropTables::GetBoosterBonusValue(BoosterType::ARMOR), 25);
    // A booster without a percentage bonus gives 0.
    EXPECT_EQ(DropTables::GetBoosterBonusValue(BoosterType::AUTO_TAP), 0);
}

}  // namespace
