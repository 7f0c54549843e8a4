/*
 * Loads hero and enemy weapon tables from registered JSON and looks the results up by id, and by
 * class for heroes. A table has to be added before its load call, since loading reads the text
 * then. Rows that fail are logged and left out, so their lookup gives null. Hero and enemy tables
 * differ in the columns they use, in how they treat missing ranks and in the level of their row
 * errors.
 */
#include "data/WeaponTables.h"

#include "data/TableFixtures.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using namespace quintet;

namespace {

// A row with all ten rank columns, plus the given columns.
std::string WeaponRow(const std::string& extra, const std::string& rank3 = "CRIT:5|ATK:10") {
    // The loop puts a comma before each rank column, so extra must hold at least one column and no
    // trailing comma.
    std::string row = "{" + extra;
    for (int r = 1; r <= 10; ++r) {
        // Rank 7, for example, adds "Rank_7":"HP:7"; rank 3 takes the caller's text so that a test
        // can break just one rank.
        row += ",\"Rank_" + std::to_string(r) + "\":\"" + (r == 3 ? rank3 : "HP:" + std::to_string(r)) + "\"";
    }
    return row + "}";
}

// Members are built in order, so the engine exists before the tables and outlives them. Each test
// gets a new pair.
class WeaponTablesTest : public ::testing::Test {
protected:
    host::Engine engine{FixtureOnly()};
    WeaponTables tables;
};

// The first row sets its columns explicitly, while the second has only an id and its ranks and so
// shows the defaults.
TEST_F(WeaponTablesTest, HeroWeaponColumnsAndDefaults) {
    AddTable("WarriorWP", "[" + WeaponRow(R"("ID":"1","Damage":"10","IncreaseDamage":"2","AttackSpeed":"1.5",
        "IncreaseAS":"0.1","BulletPrefabName":"Arrow","IsRotateBullet":"TRUE","Character":"3")") + "," +
        WeaponRow(R"("ID":"2")") + "]");
    tables.LoadHeroWeaponData(DataText{});

    const WeaponDataConfig* sword = tables.GetWeaponConfigData(1, Class::WARRIOR);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->equipmentType, EquipmentType::WEAPON);
    EXPECT_EQ(sword->characterID, 3);
    EXPECT_EQ(sword->bulletPrefabName, "Arrow");
    EXPECT_TRUE(sword->isRotate);
    EXPECT_FALSE(sword->isComeBack);
    ASSERT_EQ(sword->rankStats.size(), 10u);
    EXPECT_EQ(sword->GetWeaponRankStat(3),
              (WeaponRankStats{{StatType::CRIT, 5, 0}, {StatType::ATK_PERCENT, 10, 0}}));

    const WeaponDataConfig* plain = tables.GetWeaponConfigData(2, Class::WARRIOR);
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->damage, 1.0f);
    EXPECT_FLOAT_EQ(plain->attackSpeed, 1.0f) << "AttackSpeed defaults to 1, not 0";
    EXPECT_FLOAT_EQ(plain->increaseDamage, 1.0f);
    EXPECT_EQ(plain->spreadAmount, 1);
    EXPECT_EQ(plain->maxPiercingTarget, 100);
    EXPECT_EQ(plain->bulletPrefabName, "");

    // An id is unique only within a class: id 1 exists for WARRIOR and gives null for RANGER.
    // Class NONE and an unknown id also give null.
    EXPECT_EQ(tables.GetWeaponConfigData(1, Class::RANGER), nullptr);
    EXPECT_EQ(tables.GetWeaponConfigData(1, Class::NONE), nullptr);
    EXPECT_EQ(tables.GetWeaponConfigData(99, Class::WARRIOR), nullptr);
}

// Six rows fail: ids 1 to 5 and the second row of id 6. Id 4 shows that a column is converted, and
// can reject its row, even when its value is not kept.
TEST_F(WeaponTablesTest, HeroWeaponRowsThatReject) {
    AddTable("MageWP", "[" + WeaponRow(R"("ID":"1","Damage":"2.5")") + "," +      // not an integer
                           WeaponRow(R"("ID":"2")", "") + "," +                     // empty rank
                           WeaponRow(R"("ID":"3")", "CRIT") + "," +                 // entry without ':'
                           WeaponRow(R"("ID":"4","BulletIncreaseAmount":"x")") + "," + // read, not stored
                           R"({"ID":"5"})" + "," +                                  // no ranks at all
                           WeaponRow(R"("ID":"6")") + "," + WeaponRow(R"("ID":"6","Damage":"99")") + "]");
    host::LogCapture log;
    tables.LoadHeroWeaponData(DataText{});
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(tables.GetWeaponConfigData(id, Class::MAGE), nullptr) << id;
    }
    ASSERT_NE(tables.GetWeaponConfigData(6, Class::MAGE), nullptr);
    EXPECT_FLOAT_EQ(tables.GetWeaponConfigData(6, Class::MAGE)->damage, 1.0f) << "the first row of an id stays";
    EXPECT_EQ(log.Count("Erro  "), 6u);
    // Only the mage table is registered, so the other three hero tables add one entry each, nine
    // in all.
    EXPECT_EQ(log.Count("Erro  "), log.Entries().size() - 3) << "and the three missing tables";
    EXPECT_TRUE(log.Contains("Erro  ", host::LogLevel::Info));
}

// An enemy's Damage may have a fraction, which rejects a hero row. IsRotateBullet and MaxPiercing
// are given here but leave the defaults false and 100 in place.
TEST_F(WeaponTablesTest, EnemyAttackDifferences) {
    AddTable("EnemyAttack", R"([{"ID":"1","Damage":"2.5","IsRotateBullet":"true","MaxPiercing":"3",
                                 "Rank_1":"CRIT:4"},
                                {"ID":"2","Rank_2":"CRIT"},
                                {"ID":"1"}])");
    host::LogCapture log;
    tables.LoadEnemyAttackDataConfig(DataText{});
    const WeaponDataConfig* bite = tables.GetEnemyWeaponData(1);
    ASSERT_NE(bite, nullptr);
    EXPECT_FLOAT_EQ(bite->damage, 2.5f);
    EXPECT_FALSE(bite->isRotate);
    EXPECT_EQ(bite->maxPiercingTarget, 100);
    EXPECT_EQ(bite->GetWeaponRankStat(1), (WeaponRankStats{{StatType::CRIT, 4, 0}}));
    // Missing rank columns do not reject an enemy row; each becomes a single NONE entry, so the
    // rank is not empty.
    EXPECT_EQ(bite->GetWeaponRankStat(10), (WeaponRankStats{{StatType::NONE, 0, 0}}));
    EXPECT_EQ(tables.GetEnemyWeaponData(2), nullptr) << "an entry without ':' rejects here too";
    // The two errors are the malformed rank of id 2 and the repeated id 1. They are logged as
    // Error, where hero rows use Info.
    EXPECT_EQ(log.Count("Erro  "), 2u);
    EXPECT_TRUE(log.Contains("Erro  ", host::LogLevel::Error));
    EXPECT_FALSE(log.Contains("Erro  ", host::LogLevel::Info));
}

} // namespace
