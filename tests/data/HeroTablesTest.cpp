/*
 * Checks how HeroTables loads heroes with their skills and weapons, lists them by class and race,
 * draws them at random and answers level, price and rank lookups. HeroTablesTest loads weapons,
 * then skills, then heroes, because each load takes the earlier tables as arguments. Its tests
 * share one set of rows, so their expected counts depend on each other. The draws weigh the
 * player's owned heroes, which Records supplies either as an argument or through host::Seam.
 * ProgressionTest starts with empty tables and loads what each test needs.
 */
#include "data/HeroTables.h"

#include "data/TableFixtures.h"
#include "host/engine/Engine.h"
#include "host/engine/Seam.h"
#include "host/log/LogCapture.h"
#include "host/random/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace quintet;

namespace {

// Hands out whatever keys holds at the time of the call, so a test can change the owned heroes
// between draws.
class Records final : public OwnedHeroes {
public:
    std::vector<HeroKey> keys;
    std::vector<HeroKey> GetHeroRecords() const override { return keys; }
};

std::string WeaponRow(int id) {
    std::string row = "{\"ID\":\"" + std::to_string(id) + "\",\"Damage\":\"10\",\"IncreaseDamage\":\"2\"";
    for (int r = 1; r <= 10; ++r) row += ",\"Rank_" + std::to_string(r) + "\":\"CRIT:1\"";
    return row + "}";
}

class HeroTablesTest : public ::testing::Test {
protected:
    // Of the seven warrior rows four load: 1, 2, 0 and 3. ID 7 is skipped, the second 2 is a
    // repeat and 4 has an empty HP. With two mages that makes six heroes, a number several tests
    // count on.
    void SetUp() override {
        AddTable("WarriorWP", "[" + WeaponRow(1) + "," + WeaponRow(2) + "]");
        // Skill 99, which the knight names between 10 and 11, is left out on purpose.
        AddTable("HeroSkill", R"([{"ID":"10"},{"ID":"11"}])");
        AddTable("Warrior", R"([
            {"ID":"1","Name":"Knight","Race":"human","HP":"150.9","Class":"1","Weapons":"1,2","Skills":"10,99,11"},
            {"ID":"2","Race":"Elf","Class":"1","Weapons":"2"},
            {"ID":"7","Race":"orc","Class":"1"},
            {"ID":"0","Race":"dwarf","Class":"1"},
            {"ID":"3","Class":"1"},
            {"ID":"2","Race":"orc","Class":"1"},
            {"ID":"4","Race":"demon","Class":"1","HP":""}])");
        AddTable("Mage", R"([{"ID":"1","Race":"ORC","Class":"3","Platform":"1"},{"ID":"2","Race":"elf","Class":"3"}])");
        weapons.LoadHeroWeaponData(DataText{});
        skills.LoadHeroSkill(DataText{}, weapons, texts);
        // Started after the weapon and skill loads, so only hero rows are counted. The results are
        // copied to members because the capture ends with SetUp.
        host::LogCapture log;
        tables.LoadHeroData(DataText{}, skills, weapons);
        heroRowErrors = log.Count("Erro  ");
        infoLevel = log.Contains("Erro  ", host::LogLevel::Info);
    }

    // LoadHeroSkill needs a text source, but no test here looks at a text, so empty ones will do.
    class NoTexts final : public GameTextSource {
        std::string GameText(int) const override { return ""; }
        std::string StatName(StatType) const override { return ""; }
    };

    // Declared first, so it exists before the tables and is destroyed after them.
    host::Engine engine{FixtureOnly()};
    NoTexts texts;
    WeaponTables weapons;
    SkillTables skills;
    HeroTables tables;
    std::size_t heroRowErrors = 0;
    bool infoLevel = false;
};

TEST_F(HeroTablesTest, RowsAndRaces) {
    const HeroDataConfig* knight = tables.GetHeroDataConfig(1, Class::WARRIOR);
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->name, "Knight");
    // "150.9" loses its fraction; it is not rounded to 151.
    EXPECT_EQ(knight->baseHealthPoint, 150);
    EXPECT_EQ(knight->race, Race::HUMAN);
    EXPECT_EQ(knight->weapons, (std::vector<int>{1, 2}));
    // An unknown skill keeps its place as null, so slot numbers still match the Skills column and
    // callers must check each slot.
    ASSERT_EQ(knight->heroSkills.size(), 3u);
    EXPECT_EQ(knight->heroSkills[0], skills.GetHeroSkillDataConfig(10));
    EXPECT_EQ(knight->heroSkills[1], nullptr) << "an unknown skill id leaves its slot empty";
    EXPECT_EQ(knight->heroSkills[2], skills.GetHeroSkillDataConfig(11));

    EXPECT_EQ(tables.GetHeroDataConfig(2, Class::WARRIOR)->race, Race::ELF);
    EXPECT_EQ(tables.GetHeroDataConfig(0, Class::WARRIOR)->race, Race::HUMAN) << "id 0 loads; dwarf is HUMAN";
    EXPECT_EQ(tables.GetHeroDataConfig(3, Class::WARRIOR)->race, Race::NONE);
    EXPECT_EQ(tables.GetHeroDataConfig(7, Class::WARRIOR), nullptr) << "ids of 5 or more are skipped";
    EXPECT_EQ(tables.GetHeroDataConfig(4, Class::WARRIOR), nullptr) << "a present empty HP rejects";
    EXPECT_EQ(tables.GetHeroDataConfig(1, Class::MAGE)->platform, Platform::FLY);
    EXPECT_EQ(tables.GetHeroDataConfig(1, Class::NONE), nullptr);
    EXPECT_EQ(tables.GetHeroDataConfig(9, Class::RANGER), nullptr) << "a missing id is none, not a crash";

    EXPECT_EQ(heroRowErrors, 2u) << "the repeated id and the empty HP; ID 7 is silent";
    // Hero row errors go out at Info level, so a search for Error entries alone would miss them.
    EXPECT_TRUE(infoLevel);
}

// A rejected row must leave no trace in any list. Were it added to its race before the id check, a
// draw could return a hero that the id lookup does not know.
TEST_F(HeroTablesTest, RepeatedIdLeavesNoPhantomInTheRaceLists) {
    // The second warrior 2 (an orc) was rejected: no orc warrior may be drawn.
    for (const HeroDataConfig* orc : tables.GetHeroDataConfigsByRace(Race::ORC)) {
        EXPECT_EQ(orc->classType, Class::MAGE);
    }
    // The loop above would also pass on an empty list; mage 1 is the one orc that must be there.
    EXPECT_EQ(tables.GetHeroDataConfigsByRace(Race::ORC).size(), 1u);
    EXPECT_EQ(tables.GetHeroDataConfigList(Class::WARRIOR)->size(), 4u);
    EXPECT_EQ(tables.GetAllHeroDic().size(), 6u);
}

TEST_F(HeroTablesTest, ListsAndPool) {
    // Three answers to tell apart: Class::NONE lists every hero, a value outside the classes gives
    // null, and a class without heroes gives an empty list.
    EXPECT_EQ(tables.GetHeroDataConfigList(Class::NONE)->size(), 6u);
    EXPECT_EQ(tables.GetHeroDataConfigList(static_cast<Class>(9)), nullptr);
    EXPECT_TRUE(tables.GetHeroDataConfigList(Class::PRIEST)->empty());

    // Race::NONE asks for all heroes here, the raceless one included, while the pool leaves that
    // one out: six against five.
    auto all = tables.GetHeroDataConfigsByRace(Race::NONE);
    EXPECT_EQ(all.size(), 6u);
    all.clear();
    EXPECT_EQ(tables.GetAllHeroDic().size(), 6u) << "a returned copy does not reach the tables";

    // Human (knight, warrior 0), demon (none), elf (warrior 2, mage 2), orc (mage 1).
    const auto pool = tables.GetHeroPool();
    ASSERT_EQ(pool.size(), 5u);
    EXPECT_EQ(pool[0], tables.GetHeroDataConfig(1, Class::WARRIOR));
    EXPECT_EQ(pool[4], tables.GetHeroDataConfig(1, Class::MAGE));
    for (const HeroDataConfig* hero : pool) EXPECT_NE(hero->race, Race::NONE);
}

TEST_F(HeroTablesTest, RandomPicksNeverDrawRaceNone) {
    const HeroDataConfig* raceless = tables.GetHeroDataConfig(3, Class::WARRIOR);
    Records none;
    // If all six heroes were drawn evenly, 300 draws would miss the raceless one with a chance
    // below 1e-23, so a pass is not luck.
    for (int i = 0; i < 300; ++i) {
        EXPECT_NE(tables.GetRandomHero(), raceless);
        EXPECT_NE(tables.GetRandomHeroPiece(none), raceless);
        EXPECT_NE(tables.GetRandomNewHero(none), raceless);
    }
    const HeroDataConfig* mage = tables.GetRandomHeroPieceByClass(Class::MAGE);
    ASSERT_NE(mage, nullptr);
    EXPECT_EQ(mage->classType, Class::MAGE);
    EXPECT_EQ(tables.GetRandomHeroPieceByClass(Class::PRIEST), nullptr) << "no heroes: none, not a crash";
}

TEST_F(HeroTablesTest, RandomHeroPieceChanceFollowsTheRecordCount) {
    // Seven records, four of them pool heroes: each draw meets a new hero with chance 20 %.
    Records owned;
    // The first four keys are pool heroes and leave mage 1 as the only unmet one. The other three
    // are not in the pool but still count as records, which is what sets the chance.
    owned.keys = {{1, Class::WARRIOR}, {0, Class::WARRIOR}, {2, Class::WARRIOR}, {2, Class::MAGE},
                  {3, Class::WARRIOR}, {3, Class::RANGER}, {4, Class::PRIEST}};
    const HeroDataConfig* unmet = tables.GetHeroDataConfig(1, Class::MAGE);
    int fresh = 0;
    const int draws = 5000;
    for (int i = 0; i < draws; ++i) {
        // The comparison adds 1 for each draw of the unmet hero.
        fresh += tables.GetRandomHeroPiece(owned) == unmet;
    }
    // One standard deviation over 5000 draws is about 0.0057, so the tolerance is some five of
    // them and a chance failure is very rare.
    EXPECT_NEAR(fresh / double(draws), 0.20, 0.03);

    // Ten records (three more outside the pool): chance 5 %.
    owned.keys.insert(owned.keys.end(), {{5, Class::RANGER}, {6, Class::RANGER}, {7, Class::RANGER}});
    fresh = 0;
    for (int i = 0; i < draws; ++i) {
        fresh += tables.GetRandomHeroPiece(owned) == unmet;
    }
    EXPECT_NEAR(fresh / double(draws), 0.05, 0.015);

    // The first two keys stay, the knight and warrior 0. Three pool heroes are now unmet, so a new
    // one is recognised by being neither of the owned two.
    owned.keys.resize(2); // two records: chance 50 %
    fresh = 0;
    for (int i = 0; i < draws; ++i) {
        const HeroDataConfig* hero = tables.GetRandomHeroPiece(owned);
        fresh += hero != tables.GetHeroDataConfig(1, Class::WARRIOR) && hero != tables.GetHeroDataConfig(0, Class::WARRIOR);
    }
    EXPECT_NEAR(fresh / double(draws), 0.50, 0.03);
}

// With the whole pool owned there is nothing new to draw, and both methods must fall back to an
// owned hero instead of returning null.
TEST_F(HeroTablesTest, EveryPoolHeroMetGivesAMetOne) {
    Records owned;
    for (const HeroDataConfig* hero : tables.GetHeroPool()) owned.keys.push_back({hero->id, hero->classType});
    std::set<const HeroDataConfig*> seen;
    for (int i = 0; i < 200; ++i) {
        const HeroDataConfig* hero = tables.GetRandomHeroPiece(owned);
        ASSERT_NE(hero, nullptr);
        seen.insert(hero);
        EXPECT_TRUE(owned.IsOwned(hero->id, hero->classType));
        const HeroDataConfig* again = tables.GetRandomNewHero(owned);
        EXPECT_TRUE(owned.IsOwned(again->id, again->classType)) << "none new: one of the owned";
    }
    // All five turn up, so the fallback does not keep returning the same hero.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(HeroTablesTest, RegisteredOwnedHeroes) {
    Records owned;
    for (const HeroDataConfig* hero : tables.GetHeroPool()) {
        // Leaves out mage 2, who is then the only new hero in the pool.
        if (hero != tables.GetHeroDataConfig(2, Class::MAGE)) owned.keys.push_back({hero->id, hero->classType});
    }
    // The overload without an argument finds the owned heroes through the seam. The handle is kept
    // in a local for the whole loop, and owned is declared before it so that it outlives the
    // registration.
    auto registration = host::Seam<OwnedHeroes>::Register(owned);
    for (int i = 0; i < 50; ++i) {
        // Unlike GetRandomHeroPiece, this draw involves no chance of an owned hero while a new one
        // is left.
        EXPECT_EQ(tables.GetRandomNewHero(), tables.GetHeroDataConfig(2, Class::MAGE));
    }
}

TEST_F(HeroTablesTest, StatsFromTheMainWeapon) {
    const HeroDataConfig* knight = tables.GetHeroDataConfig(1, Class::WARRIOR);
    EXPECT_FLOAT_EQ(knight->GetBaseAttack(3, 1), 14.8f);
    EXPECT_FLOAT_EQ(knight->GetAttackSpeed(10), 11.0f);
    const auto configs = knight->GetWeaponDataConfigs();
    // The configs keep the order of the Weapons column, "1,2".
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[1], weapons.GetWeaponConfigData(2, Class::WARRIOR));

    // Warrior 3 has no Weapons column, so attack is 0 and the list empty.
    const HeroDataConfig* unarmed = tables.GetHeroDataConfig(3, Class::WARRIOR);
    EXPECT_FLOAT_EQ(unarmed->GetBaseAttack(3, 1), 0.0f);
    EXPECT_TRUE(unarmed->GetWeaponDataConfigs().empty());
}

// Case does not matter, and a text that names no known race, even an empty one, counts as HUMAN. A
// row without a Race column is different: it gets NONE, as warrior 3 shows.
TEST(HeroRaceTest, RaceTexts) {
    EXPECT_EQ(HeroTables::GetRace("Elf"), Race::ELF);
    EXPECT_EQ(HeroTables::GetRace("DEMON"), Race::DEMON);
    EXPECT_EQ(HeroTables::GetRace("orc"), Race::ORC);
    EXPECT_EQ(HeroTables::GetRace("human"), Race::HUMAN);
    EXPECT_EQ(HeroTables::GetRace("dwarf"), Race::HUMAN);
    EXPECT_EQ(HeroTables::GetRace(""), Race::HUMAN);
    EXPECT_EQ(HeroTables::GetHeroRaceChance(Race::ELF), 25);
    EXPECT_EQ(HeroTables::GetHeroRaceChance(Race::NONE), 0);
}

class ProgressionTest : public ::testing::Test {
protected:
    host::Engine engine{FixtureOnly()};
    HeroTables tables;
};

// A missing column either takes a default or rejects its row, depending on the table and column.
// Rows with a gap are mixed with full ones to show which is which.
TEST_F(ProgressionTest, ProgressionTablesAndTheirDefaults) {
    AddTable("HeroPrice", R"([{"Level":"2","Price":"200"},{"Level":"3"},{"Level":"5","Price":"5K"},{"Price":"9"}])");
    AddTable("Experience", R"([{"Level":"1","EXP":"10"},{"Level":"2"}])");
    AddTable("LevelSP", R"([{"Sp":"3"},{"Level":"1","Sp":"4"},{"Level":"1","Sp":"5"}])");
    AddTable("GoldBase", R"([{"L":"1","G":"100"},{"L":"2"}])");
    host::LogCapture log;
    tables.LoadHeroPrice2(DataText{});
    tables.LoadEXPRequirement(DataText{});
    tables.LoadLevelSkillPoints(DataText{});
    tables.LoadGoldBase(DataText{});
    EXPECT_EQ(tables.GetUpgradePrice3(3), BigNumber(0)) << "no Price: 0";
    EXPECT_EQ(tables.GetRequireExperience(2), 1) << "no EXP: 1";
    EXPECT_EQ(tables.GetBonusLevelSkillPoint(0), 3) << "no Level: level 0";
    EXPECT_EQ(tables.GetBonusLevelSkillPoint(1), 4);
    EXPECT_EQ(tables.m_GoldBaseConfig.size(), 1u) << "G is required";
    // The three are the price row without a Level, the repeated level 1 in LevelSP and the gold
    // row without G.
    EXPECT_EQ(log.Count("Erro  "), 3u);

    EXPECT_EQ(tables.GetUpgradePrice(1, Class::WARRIOR, 4), BigNumber(0));
    // The text "5K" becomes 5 with one factor of a thousand.
    EXPECT_EQ(tables.GetUpgradePrice(1, Class::WARRIOR, 5), BigNumber(5, 1));
    EXPECT_EQ(tables.GetUpgradePrice(1, Class::RANGER, 2), BigNumber(200));
    EXPECT_EQ(tables.GetUpgradePrice(2, Class::WARRIOR, 2), BigNumber(200));
}

TEST_F(ProgressionTest, LookupsOutsideTheRowsUseTheNearestRowAndLogOnce) {
    AddTable("HeroPrice", R"([{"Level":"2","Price":"200"},{"Level":"3","Price":"300"}])");
    AddTable("Experience", R"([{"Level":"1","EXP":"10"},{"Level":"2","EXP":"20"}])");
    tables.LoadHeroPrice2(DataText{});
    tables.LoadEXPRequirement(DataText{});
    tables.LoadHeroRankRequiredPiece();
    // Started after the loads, so only lookups are counted.
    host::LogCapture log;
    // Level 50 lies past the last row, 3, and gets its price, 300; level 1 lies before the first
    // row, 2, and gets 200.
    EXPECT_EQ(tables.GetUpgradePrice3(50), BigNumber(300));
    EXPECT_EQ(tables.GetUpgradePrice3(50), BigNumber(300));
    EXPECT_EQ(tables.GetUpgradePrice3(1), BigNumber(200));
    EXPECT_EQ(tables.GetRequireExperience(99), 20);
    EXPECT_EQ(tables.GetHeroRankRequirePiece(6), 80);
    EXPECT_EQ(tables.GetHeroRankRequirePiece(0), 5);
    EXPECT_EQ(tables.GetBonusLevelSkillPoint(4), 0) << "an empty table answers 0";
    EXPECT_EQ(log.Count("\"HeroPrice\" has no row 50"), 1u);
    // One entry for each distinct miss: prices 50 and 1, experience 99, ranks 6 and 0, and skill
    // points 4. The second lookup of price 50 adds none.
    EXPECT_EQ(log.Count("has no row"), 6u);
}

// 1e30 does not fit an int, so the row is rejected rather than clamped. A negative value is within
// range and loads.
TEST_F(ProgressionTest, HitPointsPastTheIntRangeReject) {
    AddTable("Priest", R"([{"ID":"1","Class":"4","HP":"1e30"},{"ID":"2","Class":"4","HP":"-2.5"}])");
    host::LogCapture log;
    // The rows name no skills or weapons, so empty tables are enough.
    WeaponTables weapons;
    SkillTables skills;
    tables.LoadHeroData(DataText{}, skills, weapons);
    EXPECT_EQ(tables.GetHeroDataConfig(1, Class::PRIEST), nullptr);
    ASSERT_NE(tables.GetHeroDataConfig(2, Class::PRIEST), nullptr);
    EXPECT_EQ(tables.GetHeroDataConfig(2, Class::PRIEST)->baseHealthPoint, -2) << "truncated toward zero";
    EXPECT_TRUE(log.Contains("Erro  column \"HP\""));
}

TEST_F(ProgressionTest, BuiltInRankTables) {
    tables.LoadHeroRankRequiredPiece();
    const int pieces[] = {5, 15, 30, 60, 80};
    for (int rank = 1; rank <= 5; ++rank) EXPECT_EQ(tables.GetHeroRankRequirePiece(rank), pieces[rank - 1]);
    // Ranks 0 and 6 lie outside the five ranks and get the cap of rank 1.
    const std::pair<int, int> caps[] = {{0, 100}, {1, 100}, {2, 150}, {5, 300}, {6, 100}};
    for (const auto& [rank, cap] : caps) EXPECT_EQ(HeroTables::GetMaxHeroLevel(rank), cap) << rank;
    EXPECT_EQ(HeroTables::GetBonusHeroStatByRank(1), 0);
    EXPECT_EQ(HeroTables::GetBonusHeroStatByRank(3), 35);
    EXPECT_EQ(HeroTables::GetHeroRarity(4), Rarity::EPIC);
    EXPECT_EQ(HeroTables::GetHeroRarity(6), Rarity::COMMON);
    EXPECT_EQ(HeroTables::GetBonusGoldByWave(0), BigNumber(1));
    // Wave 2 gives 1 with two factors of a thousand, a million.
    EXPECT_EQ(HeroTables::GetBonusGoldByWave(2), BigNumber(1, 2));
}

} // namespace
