/*
 * Tests GameData as the component that loads the whole table set and answers lookups across it.
 * The fixture registers a few small tables first, because the load runs inside AddComponent and
 * Create returns a component ready to query. Tables it does not register are reported as missing,
 * and the load must survive that. The static m_Instance is followed through a second instance,
 * destruction and the end of the engine. One test at the end loads the authored assets instead.
 */
#include "data/GameData.h"

#include "data/TableFixtures.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"

#include <gtest/gtest.h>

using namespace quintet;

namespace {

// Builds a table of one weapon with Rank_1 to Rank_10 all set to "CRIT:1".
std::string WeaponTable(int id) {
    std::string row = "{\"ID\":\"" + std::to_string(id) + "\"";
    for (int r = 1; r <= 10; ++r) row += ",\"Rank_" + std::to_string(r) + "\":\"CRIT:1\"";
    return "[" + row + "}]";
}

class GameDataTest : public ::testing::Test {
protected:
    // The ids form a chain: warrior 1 names skill 20, skill 20 names weapon 3, and the stat CRIT
    // names text 500. Changing one id means changing the row it points to.
    void SetUp() override {
        AddLanguage("EN", R"([{"ID":"7","Text":"Warrior"},{"ID":"10","Text":"Priest"},{"ID":"247","Text":"Human"},
                              {"ID":"250","Text":"Orc"},{"ID":"500","Text":"Critical"},{"ID":"501","Text":"Ice"}])");
        AddTable("WarriorWP", WeaponTable(3));
        AddTable("HeroSkill", R"([{"ID":"20","SkillType":"1","Class":"1","Weapon":"3"}])");
        AddTable("Warrior", R"([{"ID":"1","Race":"human","Class":"1","Weapons":"3","Skills":"20"}])");
        // Each row is a case of its own: ICE lacks NameID, FIRE has it empty, and the second CRIT
        // repeats an id.
        AddTable("Stats", R"([{"ID":"CRIT","NameID":"500"},{"ID":"ICE"},{"ID":"FIRE","NameID":""},
                              {"ID":"CRIT","NameID":"501"},{"ID":"HP","NameID":"501"}])");
    }

    GameData& Create(const char* name = "GameData") {
        return host::GameObject::Create(name).AddComponent<GameData>();
    }

    // Built anew for each test and before SetUp, so the tables land in this engine and no instance
    // carries over to the next test.
    host::Engine engine{FixtureOnly()};
};

TEST_F(GameDataTest, LaterTablesResolveIdsOfEarlierOnes) {
    GameData& data = Create();
    ASSERT_EQ(GameData::m_Instance, &data);
    const HeroDataConfig* hero = data.GetHeroDataConfig(1, Class::WARRIOR);
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->heroSkills.size(), 1u);
    ASSERT_NE(hero->heroSkills[0], nullptr) << "hero skills load before heroes";
    EXPECT_EQ(hero->heroSkills[0]->weaponDataConfig, data.GetWeaponConfigData(3, Class::WARRIOR))
        << "hero weapons load before hero skills";
    // No fixture table supplies these three, so they must be filled even when nearly every table
    // is missing.
    EXPECT_EQ(data.m_IAPPackages.size(), 40u);
    EXPECT_EQ(data.m_LanguageInfoList.size(), 14u);
    EXPECT_EQ(data.GetHeroRankRequirePiece(5), 80);
}

TEST_F(GameDataTest, MissingTablesAreReportedAndTheLoadGoesOn) {
    // The capture has to exist before Create, since the load logs while the component is being
    // added.
    host::LogCapture log;
    GameData& data = Create();
    EXPECT_TRUE(log.Contains("\"Enemy\" is missing", host::LogLevel::Error));
    EXPECT_TRUE(log.Contains("\"MineBoss\" is missing", host::LogLevel::Error));
    EXPECT_EQ(data.GetStatName(StatType::CRIT), "Critical") << "Stats comes after many missing tables";
    EXPECT_EQ(data.GetHeroDataConfig(0, Class::WARRIOR), nullptr) << "a new player's boss record names hero 0";
}

TEST_F(GameDataTest, SecondInstanceDestroysItselfAndLoadsNothing) {
    GameData& first = Create("first");
    host::GameObject& secondObject = host::GameObject::Create("second");
    GameData& second = secondObject.AddComponent<GameData>();
    EXPECT_EQ(GameData::m_Instance, &first);
    // The object is only marked here. The test reads the second component before RunFrame and does
    // not touch it afterwards.
    EXPECT_TRUE(secondObject.IsDestroyed());
    EXPECT_TRUE(second.m_IAPPackages.empty());
    EXPECT_TRUE(second.m_LanguageInfoList.empty());
    engine.RunFrame();
    // The end of the second instance must not clear a pointer that belongs to the first.
    EXPECT_EQ(GameData::m_Instance, &first);
    EXPECT_NE(first.GetHeroDataConfig(1, Class::WARRIOR), nullptr);
    EXPECT_EQ(first.m_IAPPackages.size(), 40u);
}

TEST_F(GameDataTest, InstanceEndsWithItsObject) {
    GameData& data = Create();
    host::Destroy(data.gameObject());
    // The pointer is checked after a frame has run; only then may a new component take the place.
    engine.RunFrame();
    EXPECT_EQ(GameData::m_Instance, nullptr);
    GameData& again = Create("again");
    EXPECT_EQ(GameData::m_Instance, &again);
}

TEST_F(GameDataTest, StatNamesTable) {
    host::LogCapture log;
    GameData& data = Create();
    EXPECT_EQ(data.GetStatName(StatType::CRIT), "Critical") << "the first row of a stat stays";
    EXPECT_EQ(data.m_StatDesConfigs.at(StatType::ICE).nameID, 0) << "an absent NameID takes its default";
    EXPECT_FALSE(data.m_StatDesConfigs.contains(StatType::FIRE)) << "a present empty NameID rejects";
    // The row with ID "HP" is stored under HP_PERCENT, not HP_POINT.
    EXPECT_EQ(data.GetStatName(StatType::HP_PERCENT), "Ice");
    EXPECT_EQ(data.GetStatName(StatType::BLOCK), "");
    // The two errors are the repeated CRIT and the empty NameID of FIRE; ICE and HP load without
    // one.
    EXPECT_EQ(log.Count("Erro  "), 2u);
    EXPECT_TRUE(log.Contains("Erro  column \"NameID\"", host::LogLevel::Error));
}

TEST_F(GameDataTest, ClassRaceAndBaseStatNames) {
    GameData& data = Create();
    EXPECT_EQ(data.GetClassName(Class::WARRIOR), "Warrior");
    EXPECT_EQ(data.GetClassName(Class::PRIEST), "Priest");
    EXPECT_EQ(data.GetClassName(Class::RANGER), "") << "a text id without a text";
    EXPECT_EQ(data.GetClassName(Class::NONE), "");
    EXPECT_EQ(data.GetRaceName(Race::HUMAN), "Human");
    EXPECT_EQ(data.GetRaceName(Race::ORC), "Orc");
    EXPECT_EQ(data.GetRaceName(static_cast<Race>(5)), "");
    EXPECT_EQ(GameData::GetBaseStat(StatType::ATK_SPEED), "AS");
    EXPECT_EQ(GameData::GetBaseStat(StatType::HP_POINT), "HP");
    EXPECT_EQ(GameData::GetBaseStat(StatType::ATK_POINT), "ATK");
    EXPECT_EQ(GameData::GetBaseStat(StatType::CRIT), "");
    EXPECT_EQ(GameData::GetStatTypeByName("SKILL"), StatType::SKILL_DAMAGE);
    // The lookup goes by table names such as "SKILL", so the name of an enumerator gives NONE.
    EXPECT_EQ(GameData::GetStatTypeByName("HP_PERCENT"), StatType::NONE);
}

TEST_F(GameDataTest, DataAssetsByExactName) {
    GameData& data = Create();
    EXPECT_TRUE(data.GetDataAssets("Stats").has_value());
    EXPECT_FALSE(data.GetDataAssets("NoSuchTable").has_value());
    // A name with a path step finds nothing, although "Stats" itself exists.
    EXPECT_FALSE(data.GetDataAssets("../Stats").has_value());
}

TEST(GameDataAuthoredTest, AuthoredSetLoadsWithoutRowErrors) {
    host::Engine engine; // the authored assets
    host::LogCapture log;
    GameData& data = host::GameObject::Create("GameData").AddComponent<GameData>();
    for (const auto& entry : log.Entries()) {
        // Row errors can be logged below Error level, so the text is searched as well as the
        // level.
        EXPECT_EQ(entry.text.find("Err"), std::string::npos) << entry.text;
        EXPECT_NE(entry.level, host::LogLevel::Error) << entry.text;
    }
    EXPECT_FALSE(data.GetHeroPool().empty());
    EXPECT_FALSE(data.m_EnemyDataConfigs.empty());
    EXPECT_NE(data.GetGameTextByID(7), "");
    EXPECT_GT(data.GetGoldEarnByWave(1), BigNumber(0));
}

TEST(GameDataLifetimeTest, NoInstanceSurvivesItsEngine) {
    {
        // The inner scope ends the engine while its object is still alive, so the engine's own
        // teardown must clear the pointer.
        host::Engine engine{FixtureOnly()};
        host::GameObject::Create("data").AddComponent<GameData>();
        EXPECT_NE(GameData::m_Instance, nullptr);
    }
    EXPECT_EQ(GameData::m_Instance, nullptr);
}

} // namespace
