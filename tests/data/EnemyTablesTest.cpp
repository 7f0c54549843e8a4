/*
 * Checks how EnemyTables loads enemy rows from JSON text into lookups by ID and by world. One load
 * covers a full row, defaults for absent columns and rejected rows, and the captured log shows why
 * rows or single items were dropped.
 */
#include "data/EnemyTables.h"

#include "data/TableFixtures.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"

#include <gtest/gtest.h>

using namespace quintet;

namespace {

class EnemyTablesTest : public ::testing::Test {
protected:
    host::Engine engine{FixtureOnly()};
    EnemyTables tables;
};

TEST_F(EnemyTablesTest, ColumnsDefaultsAndRejectedRows) {
    // Row 1 is complete, row 2 has just the required columns and row 3 lacks "Weapons". The second
    // ID 1 is a repeat, and row 4 has a present but empty "HP".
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
    // The bad item "x" is left out while the row and its other weapons stay. The values also show
    // that the first row with ID 1 won.
    EXPECT_EQ(orc->attacks, (std::vector<int>{1, 2}));
    EXPECT_EQ(orc->enemyType, 4);
    EXPECT_EQ(orc->world, 2);
    EXPECT_EQ(orc->exp, 3);
    EXPECT_EQ(orc->incEXP, 2);
    // The single "Speed" column fills four movement fields.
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
    // One error per rejected row: ID 3, the repeated ID 1 and ID 4. The bad weapon item is logged
    // under another text.
    EXPECT_EQ(log.Count("Error  "), 3u);
    EXPECT_TRUE(log.Contains("Error  ", host::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Errr 0 e "));
    EXPECT_FALSE(log.Contains("Errr 1 e ")) << "an empty Weapons text is no bad item";
    EXPECT_TRUE(log.Contains("Load Data Enemy", host::LogLevel::Info));
    EXPECT_TRUE(log.Contains("Load Data Enemy Done", host::LogLevel::Info));

    // Row 2 has no "World" and lands in world 0; the orc is filed with the bosses of world 2.
    EXPECT_EQ(tables.m_EnemyDataConfigByWorlds.at(0).size(), 1u);
    EXPECT_EQ(tables.m_BossDataConfigByWorlds.at(2).front(), orc);
}

} // namespace
