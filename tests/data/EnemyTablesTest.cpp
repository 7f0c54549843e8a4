#include "data/EnemyTables.h"

#include "data/TableFixtures.h"
#include "host/Engine.h"
#include "host/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class EnemyTablesTest : public ::testing::Test {
protected:
    host::Engine engine{FixtureOnly()};
    EnemyTables tables;
};

TEST_F(EnemyTablesTest, ColumnsDefaultsAndRejectedRows) {
    AddTable("Enemy", R"([
        {"ID":"1","Name":"Orc_Boss","IGN":"Big Orc","HP":"100","IncreaseHP":"20","Speed":"2.5","GoldEarn":"100",
         "IncGold":"10","EXP":"3","IncEXP":"2","EnemyType":"4","World":"2","Weapons":"1, 2,x","AssetName":"ignored"},
        {"ID":"2","Weapons":""},
        {"ID":"3"},
        {"ID":"1","Weapons":"9"},
        {"ID":"4","HP":"","Weapons":"1"}])");
    host::LogCapture log;
    tables.LoadEnemy(DataText{});

    const EnemyDataConfig* orc = tables.GetEnemyData(1);
    ASSERT_NE(orc, nullptr);
    EXPECT_EQ(orc->ingameName, "Big Orc");
    EXPECT_EQ(orc->attacks, (std::vector<int>{1, 2}));
    EXPECT_EQ(orc->enemyType, 4);
    EXPECT_EQ(orc->world, 2);
    EXPECT_EQ(orc->exp, 3);
    EXPECT_EQ(orc->incEXP, 2);
    for (const float speed : {orc->movement.moveSpeed, orc->movement.minSpeed, orc->movement.maxSpeed,
                              orc->movement.accel}) {
        EXPECT_FLOAT_EQ(speed, 2.5f);
    }
    EXPECT_FLOAT_EQ(orc->movement.slowRate, 0.0f);

    const EnemyDataConfig* blank = tables.GetEnemyData(2);
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->attacks.empty());
    EXPECT_EQ(blank->classType, Class::WARRIOR);
    EXPECT_EQ(blank->hp, BigNumber(0));

    EXPECT_EQ(tables.GetEnemyData(3), nullptr) << "Weapons is required";
    EXPECT_EQ(tables.GetEnemyData(4), nullptr) << "an empty amount rejects";
    EXPECT_EQ(tables.GetEnemyData(99), nullptr);
    EXPECT_EQ(log.Count("Error  "), 3u);
    EXPECT_TRUE(log.Contains("Error  ", host::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Errr 0 e "));
    EXPECT_TRUE(log.Contains("Load Data Enemy", host::LogLevel::Info));
    EXPECT_TRUE(log.Contains("Load Data Enemy Done", host::LogLevel::Info));

    EXPECT_EQ(tables.m_EnemyDataConfigByWorlds.at(0).size(), 1u);
    EXPECT_EQ(tables.m_BossDataConfigByWorlds.at(2).front(), orc);
}

TEST(EnemyDataConfigTest, HitPointsGoldAndNames) {
    EnemyDataConfig enemy;
    enemy.Init(1, Class::WARRIOR, 0, 100, 10);
    enemy.InitHP(BigNumber(100), BigNumber(20));
    enemy.name = "Orc_Boss";
    EXPECT_EQ(enemy.GetHP(1), BigNumber(100));
    EXPECT_EQ(enemy.GetHP(3), BigNumber(140));
    EXPECT_EQ(enemy.GetHP(0), BigNumber(80));
    EXPECT_NEAR(enemy.GetGold(2).ToFloat(), 102.0, 1e-4);
    EXPECT_EQ(enemy.GetPrefabName(), "Enemy_Orc_Boss");
    EXPECT_EQ(enemy.GetSpriteName(), "Enemy_Orc");
    enemy.name = "A_Boss_Boss";
    EXPECT_EQ(enemy.GetSpriteName(), "Enemy_A");
}

TEST(EnemyDataConfigTest, GoldOfHighLevelsDoesNotOverflow) {
    EnemyDataConfig enemy;
    enemy.Init(1, Class::WARRIOR, 0, 2000000000, 2000000000);
    const double expected = (2e9 + 3.0 * 2e9) * (1.0 - static_cast<double>(0.15f));
    const BigNumber gold = enemy.GetGold(3);
    EXPECT_GT(gold, BigNumber(0));
    EXPECT_NEAR(gold.v * std::pow(1000.0, gold.m) / expected, 1.0, 1e-9);
}

} // namespace
