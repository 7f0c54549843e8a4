/*
 * Checks the attack and speed formulas of WeaponDataConfig and its lookup of stats by rank, with
 * values set through InitBullet and InitRankStats.
 */
#include "data/WeaponDataConfig.h"

#include <gtest/gtest.h>

using namespace quintet;

namespace {

// Growth per level is 2 + 2 * 0.2 * rank and applies to the levels above the first. Level 3 at
// rank 1 gives 10 + 2.4 * 2 = 14.8, while level 1 stays at 10 for every rank tried. Speed has no
// such offset: 1.5 + 0.1 * 10 = 2.5.
TEST(WeaponDataConfigTest, BaseAttackGrowsByRankFromLevelTwo) {
    WeaponDataConfig weapon;
    weapon.InitBullet(10, 2, 1, 1.5f, 0.1f);
    for (int rank = 0; rank <= 10; ++rank) {
        EXPECT_FLOAT_EQ(weapon.GetBaseAttack(1, rank), 10.0f) << rank;
    }
    EXPECT_FLOAT_EQ(weapon.GetBaseAttack(3, 1), 14.8f);
    EXPECT_FLOAT_EQ(weapon.GetBaseAttack(3, 0), 14.0f);
    EXPECT_FLOAT_EQ(weapon.GetAttackSpeed(10), 2.5f);
    EXPECT_FLOAT_EQ(weapon.GetAttackSpeed(0), 1.5f);
}

TEST(WeaponDataConfigTest, BaseAttackIsComputedInSinglePrecision) {
    WeaponDataConfig weapon;
    weapon.InitBullet(10.3f, 0.7f, 1, 1, 0);
    // Every step in floats gives 95.4200058; the same sum in doubles rounds to 95.4199982.
    const float growth = 0.7f + 0.7f * 0.2f * 3.0f;
    // The comparison is exact because EXPECT_FLOAT_EQ would accept the neighbouring float that the
    // double sum rounds to.
    EXPECT_EQ(weapon.GetBaseAttack(77, 3), 10.3f + growth * 76.0f);
    const double inDoubles = double{10.3f} + (double{0.7f} + double{0.7f} * 0.2 * 3) * 76;
    EXPECT_NE(weapon.GetBaseAttack(77, 3), static_cast<float>(inDoubles));
}

TEST(WeaponDataConfigTest, RankStatsOutsideTheRanksAreEmpty) {
    WeaponDataConfig weapon;
    std::vector<WeaponRankStats> ranks(10, WeaponRankStats{{StatType::CRIT, 1, 0}});
    // Ranks count from 1, so index 9 is rank 10.
    ranks[9] = {{StatType::ICE, 10, 0}};
    weapon.InitRankStats(ranks);
    EXPECT_EQ(weapon.GetWeaponRankStat(10), (WeaponRankStats{{StatType::ICE, 10, 0}}));
    EXPECT_TRUE(weapon.GetWeaponRankStat(0).empty());
    EXPECT_TRUE(weapon.GetWeaponRankStat(11).empty());

    auto copy = weapon.GetWeaponRankStats();
    copy.clear();
    EXPECT_EQ(weapon.rankStats.size(), 10u);
}

} // namespace
