/*
 * Checks the hit points a hero gains by level, the percent steps behind them and the names made
 * from class, race and id. Heroes are filled through Init, so no engine or loaded table is needed.
 */
#include "data/HeroDataConfig.h"

#include "data/HeroTables.h"

#include <gtest/gtest.h>

using namespace quintet;

namespace {

// Steps compound: level 2 is 100 x 1.12 x 1.12 = 125.44. Level 10 multiplies nine 12 % steps by
// one of 6 %, about 293.9. Levels of 0 or less give the base value.
TEST(HeroDataConfigTest, MaxHpGrowsOncePerLevel) {
    HeroDataConfig hero;
    hero.Init(1, Race::HUMAN, Class::WARRIOR, Platform::GROUND, 100, 5.0f);
    EXPECT_DOUBLE_EQ(hero.GetMaxHP(0).ToFloat(), 100.0);
    EXPECT_DOUBLE_EQ(hero.GetMaxHP(-3).ToFloat(), 100.0);
    EXPECT_NEAR(hero.GetMaxHP(1).ToFloat(), 112.0, 1e-4);
    EXPECT_NEAR(hero.GetMaxHP(2).ToFloat(), 125.44, 1e-4);
    // Ten steps of 12 %, then 6 % from level 10.
    EXPECT_NEAR(hero.GetMaxHP(10).ToFloat(), 100.0 * std::pow(1.12, 9) * 1.06, 1e-2);
    EXPECT_EQ(hero.GetMaxHP2(3), BigNumber(115));
    // The 12 % step is the float 0.12f widened, so one level gives 111.99999973..., not 112.
    EXPECT_EQ(hero.GetMaxHP(1), BigNumber(100) + BigNumber(100) * BigNumber(12.0f / 100.0f));
    EXPECT_NE(hero.GetMaxHP(1), BigNumber(112));
}

TEST(HeroDataConfigTest, BonusHpPercentByLevel) {
    // The levels sit at bracket edges: 9 still gives 12, 10 already gives 6.
    const std::pair<int, float> cases[] = {{0, 12}, {9, 12}, {10, 6}, {19, 6}, {20, 3}, {30, 2}, {49, 2},
                                           {50, 1.5f}, {75, 1.2f}, {100, 1.1f}, {149, 1.1f}, {150, 1}, {999, 1}};
    for (const auto& [level, percent] : cases) {
        EXPECT_FLOAT_EQ(HeroTables::GetHeroBonusHPPer(level), percent) << level;
    }
}

TEST(HeroDataConfigTest, NamesByClassAndRace) {
    HeroDataConfig hero;
    hero.Init(2, Race::ORC, Class::PRIEST, Platform::GROUND, 1, 0);
    EXPECT_EQ(hero.GetPrefabName(), "Priest_2");
    EXPECT_EQ(hero.GetHeroRaceName(), "ORC");
    // Init runs again on the same hero, so it must replace the earlier names.
    hero.Init(3, Race::NONE, Class::MAGE, Platform::GROUND, 1, 0);
    EXPECT_EQ(hero.GetPrefabName(), "Mage_3");
    EXPECT_EQ(hero.GetHeroRaceName(), "");
    hero.Init(2, Race::NONE, Class::NONE, Platform::GROUND, 1, 0);
    EXPECT_EQ(hero.GetPrefabName(), "2");
}

} // namespace
