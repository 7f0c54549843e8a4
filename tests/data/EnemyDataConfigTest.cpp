/*
 * Checks the formulas of EnemyDataConfig for hit points and gold by level and the asset names
 * built from an enemy's name, including gold amounts beyond the int range.
 */
#include "data/EnemyDataConfig.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quintet;

namespace {

TEST(EnemyDataConfigTest, HitPointsGoldAndNames) {
    EnemyDataConfig enemy;
    enemy.Init(1, Class::WARRIOR, 0, 100, 10);
    enemy.InitHP(BigNumber(100), BigNumber(20));
    enemy.name = "Orc_Boss";
    EXPECT_EQ(enemy.GetHP(1), BigNumber(100));
    // Hit points are 100 + (level - 1) * 20, so level 3 gives 140. Level 0 is not clamped and
    // gives 80.
    EXPECT_EQ(enemy.GetHP(3), BigNumber(140));
    EXPECT_EQ(enemy.GetHP(0), BigNumber(80));
    // Gold multiplies the increase by the level itself and then takes off 15 percent: (100 + 2 *
    // 10) * 0.85 = 102.
    EXPECT_NEAR(enemy.GetGold(2).ToFloat(), 102.0, 1e-4);
    EXPECT_EQ(enemy.GetPrefabName(), "Enemy_Orc_Boss");
    EXPECT_EQ(enemy.GetSpriteName(), "Enemy_Orc");
    enemy.name = "A_Boss_Boss";
    // Repeated boss suffixes are removed too, not just one.
    EXPECT_EQ(enemy.GetSpriteName(), "Enemy_A");
}

TEST(EnemyDataConfigTest, GoldOfHighLevelsDoesNotOverflow) {
    EnemyDataConfig enemy;
    enemy.Init(1, Class::WARRIOR, 0, 2000000000, 2000000000);
    // The sum is 8e9, more than a 32-bit int holds, so it must be computed in floating point. The
    // rate is a float widened to double, to match the rounding.
    const double expected = (2e9 + 3.0 * 2e9) * (1.0 - static_cast<double>(0.15f));
    const BigNumber gold = enemy.GetGold(3);
    EXPECT_GT(gold, BigNumber(0));
    EXPECT_NEAR(gold.v * std::pow(1000.0, gold.m) / expected, 1.0, 1e-9);
}

} // namespace
