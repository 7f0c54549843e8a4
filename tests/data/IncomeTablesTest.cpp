/*
 * Checks the gold a level is worth and the offline income derived from it. A level selects a world
 * layout and a tier; the layout names enemy templates, a template gives an enemy id, and the
 * enemy's row gives the gold. The fixture supplies enemies and templates, and each test adds its
 * own layouts. Results are mostly compared as doubles with a tolerance.
 */
#include "data/IncomeTables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixtures.h"
#include "data/TableFixtures.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace {

class IncomeTablesTest : public ::testing::Test {
protected:
    // The orc earns 10 more per tier, while the rich enemy has no IncGold and is worth the same on
    // each. Enemy_Ghost points to id 99, which has no row.
    void SetUp() override {
        host::Resources::AddText("tables/Enemy", R"([
            {"ID":"7","Name":"Orc","GoldEarn":"100","IncGold":"10","Weapons":""},
            {"ID":"8","Name":"Rich","GoldEarn":"1000","Weapons":""}])");
        enemies.LoadEnemy(DataText{});
        host::Resources::AddText("templates/Enemies", R"([
            {"name":"Enemy_Orc","m_EnemyID":7},{"name":"Enemy_Rich","m_EnemyID":8},
            {"name":"Enemy_Ghost","m_EnemyID":99}])");
        tables.SetEnemyTables(enemies);
    }

    // Each step of m stands for a factor of 1000, so v 5 with m 1 gives 5000.
    static double Value(const BigNumber& n) {
        double v = n.v;
        for (int i = 0; i < n.m; ++i) v *= 1000.0;
        return v;
    }

    host::Engine engine{FixtureOnly()};
    EnemyTables enemies;
    IncomeTables tables;
};

TEST_F(IncomeTablesTest, LevelGoldSumsTheFirstWaveListAtTheLevelsTier) {
    host::Resources::AddText("Levels/World_1", WorldLayoutText(1, "Enemy_Orc", 3, "Enemy_Rich"));
    host::Resources::AddText("Levels/World_2", WorldLayoutText(2, "Enemy_Rich", 2));
    // Level 1: tier 0, three orcs of 85 and one rich enemy of 850 (waves_2 is not counted).
    EXPECT_NEAR(Value(tables.GetGoldEarnByWave(1)), 3 * 85.0 + 850.0, 1e-3);
    // Level 25: tier 4, orcs of (100 + 40) x 0.85.
    EXPECT_NEAR(Value(tables.GetGoldEarnByWave(25)), 3 * 119.0 + 850.0, 1e-3);
    // Level 26: world 2, tier 0.
    EXPECT_NEAR(Value(tables.GetGoldEarnByWave(26)), 2 * 850.0, 1e-3);
    // Levels below 1 count as level 1.
    EXPECT_EQ(tables.GetGoldEarnByWave(0), tables.GetGoldEarnByWave(1));
    EXPECT_EQ(tables.GetGoldEarnByWave(-3), tables.GetGoldEarnByWave(1));

    // Tiers step every five levels of a world.
    const std::pair<int, int> tiers[] = {{5, 0}, {6, 1}, {20, 3}, {21, 4}};
    for (const auto& [level, tier] : tiers) {
        // Level 6 is tier 1: 3 x 110 x 0.85 + 850 = 1130.5.
        const double gold = 3 * (100.0 + 10 * tier) * 0.85 + 850.0;
        EXPECT_NEAR(Value(tables.GetGoldEarnByWave(level)), gold, 1e-3) << level;
    }
}

TEST_F(IncomeTablesTest, UnknownEnemiesAddNothing) {
    host::Resources::AddText("Levels/World_1", WorldLayoutText(1, "Enemy_Ghost", 2, "Enemy_Missing"));
    host::Resources::AddText("Levels/World_2", WorldLayoutText(2, "Enemy_Rich", 1, "Enemy_Ghost"));
    host::LogCapture log;
    EXPECT_EQ(tables.GetGoldEarnByWave(1), BigNumber(0));
    EXPECT_EQ(tables.GetGoldEarnByWave(2), BigNumber(0));
    EXPECT_NEAR(Value(tables.GetGoldEarnByWave(26)), 850.0, 1e-3);
    // Levels 1 and 2 both meet the unknown names, yet each is logged once.
    EXPECT_EQ(log.Count("\"Enemy_Missing\" is unknown"), 1u);
    EXPECT_EQ(log.Count("Enemy 99 of template"), 1u);
}

TEST_F(IncomeTablesTest, NoLayoutOrNoEnemyTableIsWorthNothing) {
    EXPECT_EQ(tables.GetGoldEarnByWave(1), BigNumber(0));
    host::Resources::AddText("Levels/World_1", WorldLayoutText(1, "Enemy_Orc"));
    // The layout is there now, but without SetEnemyTables the answer is still 0.
    IncomeTables unbound;
    EXPECT_EQ(unbound.GetGoldEarnByWave(1), BigNumber(0));
}

TEST_F(IncomeTablesTest, OfflineIncomeIsCappedAtEightHours) {
    host::Resources::AddText("Levels/World_1", WorldLayoutText(1, "Enemy_Rich", 24));
    const double levelGold = Value(tables.GetGoldEarnByWave(7));
    // Level 7 is tier 1, which does not change the rich enemy's 850.
    ASSERT_NEAR(levelGold, 24 * 850.0, 1e-3);
    // 240 seconds earn the gold of one level, so 28,800 seconds, eight hours, earn 120 times that.
    // The tolerance is relative because the sums reach millions.
    EXPECT_NEAR(Value(tables.GetOfflineIncome(7, 240.0)), levelGold, 1e-6 * levelGold);
    EXPECT_NEAR(Value(tables.GetOfflineIncome(7, 28'800.0)), levelGold * 120, 1e-6 * levelGold * 120);
    // Ten hours pay no more than eight.
    EXPECT_EQ(tables.GetOfflineIncome(7, 36'000.0), tables.GetOfflineIncome(7, 28'800.0));
    // A clock set back gives nothing rather than a debt.
    EXPECT_EQ(tables.GetOfflineIncome(7, -500.0), BigNumber(0));
    // NaN compares false with any bound, so a plain comparison with the limits would not catch it.
    EXPECT_EQ(tables.GetOfflineIncome(7, std::nan("")), BigNumber(0));
}

}  // namespace
