/*
 * Covers the hero skills, their required levels and prices, and the talent trees by class. The
 * order of loading matters: SetUp loads the weapons first, because LoadHeroSkill looks up a
 * skill's weapon while it reads the rows. A test then registers its own table, loads it and checks
 * the lookups, the texts built from stats and weapon, and how many rows or cells were logged as
 * wrong. Texts come from FixedTexts, whose templates mark the places for values with {0} and {1}.
 */
#include "data/SkillTables.h"

#include "data/MageActiveSkill.h"
#include "data/TableFixtures.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"

#include <gtest/gtest.h>

#include <map>

using namespace quintet;

namespace {

class FixedTexts final : public GameTextSource {
public:
    std::map<int, std::string> texts;
    std::string GameText(int id) const override {
        // Uses find because operator[] inserts missing keys and so cannot be called in a const
        // method. An unknown id gives an empty text.
        const auto it = texts.find(id);
        return it != texts.end() ? it->second : "";
    }
    std::string StatName(StatType stat) const override { return stat == StatType::CRIT ? "Crit" : ""; }
};

// Builds one weapon, id 7, whose rank r carries CRIT r × 10. The description tests read these
// values back: 30 at rank 3 and 100 at rank 10.
std::string MageWeapon() {
    // The object is left open here. Each rank column brings its own leading comma, and the return
    // line adds the closing brace and bracket.
    std::string row = R"({"ID":"7","Damage":"10","IncreaseDamage":"2")";
    for (int r = 1; r <= 10; ++r) {
        row += ",\"Rank_" + std::to_string(r) + "\":\"CRIT:" + std::to_string(r * 10) + "\"";
    }
    return "[" + row + "}]";
}

class SkillTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddTable("MageWP", MageWeapon());
        weapons.LoadHeroWeaponData(DataText{});
        texts.texts = {{1, "Fire"}, {2, "Deals {0} and {1}"}, {3, "Only {0}"}};
    }

    host::Engine engine{FixtureOnly()};
    WeaponTables weapons;
    FixedTexts texts;
    SkillTables tables;
};

TEST_F(SkillTablesTest, HeroSkillKindsAndStatLines) {
    // Rows 1 to 3 and 5 are kept. Row 4 names a weapon that the mage table lacks, and the last row
    // repeats id 3, which makes the two errors counted below.
    AddTable("HeroSkill", R"([
        {"ID":"1","SkillType":"1","Class":"3","Weapon":"7","NameID":"1","DesID":"2","Stat1":"CRIT","Value1":"5"},
        {"ID":"2","SkillType":"1","Class":"0"},
        {"ID":"3","Stat1":"CRIT","Value1":"5","Inc1":"1"},
        {"ID":"4","SkillType":"1","Class":"3","Weapon":"8"},
        {"ID":"5","SkillType":"1","Class":"0","Weapon":"7"},
        {"ID":"3"}])");
    host::LogCapture log;
    tables.LoadHeroSkill(DataText{}, weapons, texts);

    const HeroSkillDataConfig* fire = tables.GetHeroSkillDataConfig(1);
    ASSERT_NE(fire, nullptr);
    EXPECT_NE(dynamic_cast<const MageActiveSkill*>(fire), nullptr);
    // The skill points at the weapon table's own row, so weapons must outlive tables. The fixture
    // ensures this by declaring weapons earlier, since members are destroyed in reverse order.
    EXPECT_EQ(fire->weaponDataConfig, weapons.GetWeaponConfigData(7, Class::MAGE));
    EXPECT_EQ(fire->GetName(), "Fire");

    const HeroSkillDataConfig* plain = tables.GetHeroSkillDataConfig(2);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<const ActiveHeroSkill*>(plain), nullptr) << "class 0 gives the plain kind";

    const HeroSkillDataConfig* passive = tables.GetHeroSkillDataConfig(3);
    ASSERT_NE(passive, nullptr);
    // The row has no second stat, yet the list still has two entries, the missing one filled with
    // NONE and zeros.
    EXPECT_EQ(passive->stats, (std::vector<StatConfig>{{StatType::CRIT, 5, 1}, {StatType::NONE, 0, 0}}));

    EXPECT_EQ(tables.GetHeroSkillDataConfig(4), nullptr) << "a weapon the class lacks rejects the row";
    const HeroSkillDataConfig* classless = tables.GetHeroSkillDataConfig(5);
    ASSERT_NE(classless, nullptr) << "without a class the weapon lookup answers none; the row stays";
    EXPECT_EQ(classless->weaponDataConfig, nullptr);
    EXPECT_EQ(classless->weaponID, 7);
    EXPECT_EQ(log.Count("Erro  "), 2u);
    // At least one of these rejections is logged at Info level, whereas the talent loader further
    // down logs at Error level.
    EXPECT_TRUE(log.Contains("Erro  ", host::LogLevel::Info));
}

TEST_F(SkillTablesTest, Descriptions) {
    AddTable("HeroSkill", R"([
        {"ID":"1","DesID":"2","Stat1":"CRIT","Value1":"5","Inc1":"1"},
        {"ID":"2","DesID":"2","SkillType":"1","Class":"3","Weapon":"7"},
        {"ID":"3","DesID":"2","SkillType":"1","Class":"3"},
        {"ID":"4","DesID":"3","Stat1":"CRIT","Value1":"0.1","Stat2":"ICE","Value2":"12.5"}])");
    tables.LoadHeroSkill(DataText{}, weapons, texts);
    // A passive skill fills the places from its own stats: 5 + 3 × 1 = 8 at rank 3, and 0 for the
    // absent second stat.
    EXPECT_EQ(tables.GetHeroSkillDataConfig(1)->GetDescription(3), "Deals 8 and 0");
    // Active: the weapon's attack at rank 1 (10 + 2.4 × 2) and rank 3's first line.
    EXPECT_EQ(tables.GetHeroSkillDataConfig(2)->GetDescription(3), "Deals 14.8 and 30");
    // Only the stat line is clamped. The attack still uses rank 12: 10 + 2.4 × 11 = 36.4.
    EXPECT_EQ(tables.GetHeroSkillDataConfig(2)->GetDescription(12), "Deals 36.4 and 100") << "rank clamped to 10";
    EXPECT_EQ(tables.GetHeroSkillDataConfig(3)->GetDescription(1), "Deals 0 and 0") << "no weapon: plain text";
    // The template has one place, so the second stat, 12.5, is not shown. The first must print as
    // 0.1, without the extra digits of its binary form.
    EXPECT_EQ(tables.GetHeroSkillDataConfig(4)->GetDescription(0), "Only 0.1");
}

TEST_F(SkillTablesTest, RequiredLevels) {
    // R3 and R4 are left out, and such a gap reads as level 0. The second row for Level 2 is the
    // one error, so the first value, 10, stands.
    AddTable("HeroSkillRequiredLevel", R"([{"Level":"1","R1":"1","R2":"5","R5":"20"},
                                           {"Level":"2","R1":"10"},{"Level":"2","R1":"99"}])");
    host::LogCapture log;
    tables.LoadHeroSkillRequiredLevels(DataText{});
    EXPECT_EQ(tables.GetRequireLevelSkillHero(1, 2), 5);
    EXPECT_EQ(tables.GetRequireLevelSkillHero(1, 5), 20);
    EXPECT_EQ(tables.GetRequireLevelSkillHero(1, 3), 0);
    EXPECT_EQ(tables.GetRequireLevelSkillHero(2, 1), 10);
    EXPECT_EQ(tables.GetRequireLevelSkillHero(9, 1), 10) << "past the table: the last row";
    // Asked a second time on purpose: the answer stays the same, but the log must not grow.
    EXPECT_EQ(tables.GetRequireLevelSkillHero(9, 1), 10);
    EXPECT_EQ(log.Count("has no row 9"), 1u) << "logged once per key";
    EXPECT_EQ(log.Count("Erro  "), 1u);
}

TEST_F(SkillTablesTest, HeroSkillPricesStayAtTheirLevel) {
    // Holds two faults, a price that is no number and a row without a Level. The first costs one
    // cell, the second its whole row.
    AddTable("HeroSkillPrice", R"([{"Level":"1","Skill_1":"100","Skill_2":"5"},
                                   {"Level":"2","Skill_1":"x","Skill_2":"6"},
                                   {"Level":"3","Skill_1":"300"},
                                   {"Skill_1":"400"}])");
    host::LogCapture log;
    tables.LoadHeroSkillPrice(DataText{});
    EXPECT_EQ(tables.GetUpgradeHeroSkillPrice(1, 1), BigNumber(100));
    EXPECT_EQ(tables.GetUpgradeHeroSkillPrice(1, 3), BigNumber(300)) << "the bad level-2 price shifts nothing";
    EXPECT_EQ(tables.GetUpgradeHeroSkillPrice(2, 2), BigNumber(6)) << "the row's other prices stay";
    // Level 2 has no readable price for skill 1, so the search goes down to level 1 and gives 100.
    EXPECT_EQ(tables.GetUpgradeHeroSkillPrice(1, 2), BigNumber(100)) << "a hole reads the level below";
    EXPECT_EQ(tables.GetUpgradeHeroSkillPrice(1, 4), BigNumber(300)) << "the row without Level is rejected";
    // With no price at any level below, the result is zero rather than an error. Slot 6, which has
    // no column either, answers the same way.
    EXPECT_EQ(tables.GetUpgradeHeroSkillPrice(3, 1), BigNumber(0)) << "a slot without prices";
    EXPECT_EQ(tables.GetUpgradeHeroSkillPrice(6, 1), BigNumber(0));
    EXPECT_EQ(log.Count("Erro  "), 2u);
}

TEST_F(SkillTablesTest, HeroSkillPricesOfThreeLevels) {
    AddTable("HeroSkillPrice", R"([{"Level":"1","Skill_1":"100"},{"Level":"2","Skill_1":"200"},
                                   {"Level":"3","Skill_1":"300"}])");
    tables.LoadHeroSkillPrice(DataText{});
    // Without holes, a level reads its own row; the step down to a lower level must not take
    // effect here.
    EXPECT_EQ(tables.GetUpgradeHeroSkillPrice(1, 2), BigNumber(200));
}

TEST_F(SkillTablesTest, TalentTables) {
    // The column names of this table contain spaces, "Stat 1" where the hero table has "Stat1".
    // The second row repeats id 4 and the third has an empty number, so one talent remains and two
    // errors are logged.
    AddTable("RangerSkill", R"([{"ID":"4","MaxPoint":"30","Price":"2","Inc Price":"3","Stat 1":"CRIT",
                                 "Value 1":"2","Inc 1":"1","Row":"2","Require":"-1","Des":"3","NameID":"1"},
                                {"ID":"4"},{"ID":"5","Value 2":""}])");
    host::LogCapture log;
    tables.LoadSkill(DataText{}, texts);
    const SkillDataConfig* node = tables.GetSkillDataConfig(4, Class::RANGER);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->classType, Class::RANGER);
    EXPECT_EQ(node->requiredID, -1);
    EXPECT_EQ(node->GetUpgradeSkillPointPrice(1), 2);
    // The price grows by 3 for each point after the first: 2 + 2 × 3 = 8.
    EXPECT_EQ(node->GetUpgradeSkillPointPrice(3), 8);
    // The value already includes the points, 2 + 1 × 1 = 3, while the increase of 1 is passed
    // along unchanged.
    EXPECT_EQ(node->GetStatConfigs(1),
              (std::vector<StatConfig>{{StatType::CRIT, 3, 1}, {StatType::NONE, 0, 0}}));
    EXPECT_EQ(node->GetName(), "Fire");
    EXPECT_EQ(node->GetValueName1(), "Crit");
    EXPECT_EQ(node->GetDescription(2), "Only 4");
    EXPECT_EQ(tables.GetSkillDataConfig(5, Class::RANGER), nullptr);
    EXPECT_EQ(tables.GetSkillDataConfig(4, Class::MAGE), nullptr);
    EXPECT_EQ(tables.GetSkillTreeConfigs(Class::NONE), nullptr);
    EXPECT_EQ(tables.GetSkillTreeConfigs(Class::RANGER)->size(), 1u);
    EXPECT_TRUE(log.Contains("Erro  ", host::LogLevel::Error));
    EXPECT_EQ(log.Count("Erro  "), 2u);
}

TEST(SkillTreePriceTest, GoldPriceByRowAndPoint) {
    // Compares printed amounts, so both sides pass through the same rounding in ToString.
    const auto price = [](int row, int point) { return SkillTables::GetUpgradeSkillGoldPrice(row, point).ToString(); };
    // The step between points grows by 1,000: 10,000 + 5,000 + 6,000 = 21,000 at point 3, and
    // 7,000 more at point 4. Point 0 costs the same as point 1.
    const std::pair<int, int> rowOne[] = {{0, 10000}, {1, 10000}, {2, 15000}, {3, 21000}, {4, 28000}};
    for (const auto& [point, gold] : rowOne) {
        EXPECT_EQ(price(1, point), BigNumber(gold).ToString()) << point;
    }
    // Row 2 starts at 50,000 and its step grows by 1,500, which comes to 81,500 at point 3.
    EXPECT_EQ(price(2, 3), BigNumber(50000 + 15000 + 16500).ToString());
    EXPECT_EQ(price(3, 1), BigNumber(2500000).ToString());
    // Rows outside 1 to 3 have no price and give zero, so a caller must not read that as a free
    // upgrade.
    EXPECT_EQ(price(4, 3), "0");
    EXPECT_EQ(price(0, 3), "0");
}

} // namespace
