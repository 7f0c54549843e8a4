/*
 * Loads the authored tables through GameData while a LogCapture listens, then asks for heroes,
 * prices, levels, drops, quests and mine floors over the ranges the content has to cover. The
 * fixture sets up a new engine, capture and GameData for each test. Two kinds of evidence meet in
 * the tests: the values the lookups return and the text the data layer logs. Since the capture
 * runs from before the load to the end of the test, the closing complaint check covers the load
 * and the lookups together.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Enums.h"
#include "data/GameData.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"

using namespace quintet;

namespace quintet::content {
namespace {

// The row-error texts of the loaders and of their id-list readers.
bool IsLoadComplaint(const host::LogEntry& entry) {
    // An entry above or below Info counts whatever it says. An Info entry counts only when its
    // text holds one of the three markers, whose spelling and spaces have to match exactly.
    return entry.level != host::LogLevel::Info || entry.text.find("Erro  ") != std::string::npos ||
           entry.text.find("Error  ") != std::string::npos || entry.text.find("Errr ") != std::string::npos;
}

// Returns an empty string when nothing was complained about, which is what the caller tests for.
std::string Complaints(const host::LogCapture& capture) {
    std::string text;
    int shown = 0;
    for (const host::LogEntry& entry : capture.Entries()) {
        // The counter moves only for complaints, because && skips it for other entries. With 100
        // complaints the first 40 are listed and the rest dropped, so the failure message stays
        // readable.
        if (IsLoadComplaint(entry) && ++shown <= 40) {
            text += "  " + entry.text + "\n";
        }
    }
    return text;
}

// The whole authored set, loaded by GameData as the game loads it at start-up, then asked
// the lookups the game asks. Every complaint the data layer logs is a content problem.
class ContentLoadTest : public ::testing::Test {
protected:
    // The capture has to exist before GameData is added, or rows rejected during the load would go
    // unheard.
    void SetUp() override {
        host::Log::SetConsoleEnabled(false);
        m_Capture = std::make_unique<host::LogCapture>();
        m_Data = &host::GameObject::Create("GameData").AddComponent<GameData>();
    }
    // The console switch is static and outlives the fixture, so it is turned back on for the tests
    // that follow.
    void TearDown() override { host::Log::SetConsoleEnabled(true); }

    void ExpectNoComplaints() const {
        const std::string complaints = Complaints(*m_Capture);
        EXPECT_TRUE(complaints.empty()) << "the data layer complained about the content:\n" << complaints;
    }

    // Declared first and therefore destroyed last, after the capture. m_Data is a plain pointer to
    // a component that its game object holds.
    host::Engine m_Engine;
    std::unique_ptr<host::LogCapture> m_Capture;
    GameData* m_Data = nullptr;
};

TEST_F(ContentLoadTest, StartUpLoadLogsNoRowError) {
    ASSERT_EQ(GameData::m_Instance, m_Data);
    ExpectNoComplaints();
}

TEST_F(ContentLoadTest, HeroesResolveTheirSkillsWeaponsAndPrices) {
    for (Class classType : {Class::WARRIOR, Class::RANGER, Class::MAGE, Class::PRIEST}) {
        for (int id = 1; id <= 4; ++id) {
            const HeroDataConfig* hero = m_Data->GetHeroDataConfig(id, classType);
            ASSERT_NE(hero, nullptr) << "class " << static_cast<int>(classType) << " has no hero " << id;
            EXPECT_EQ(static_cast<int>(hero->race), id) << hero->name << " must be of race " << id;
            // The count is asserted, not just expected, so a hero with a wrong skill list ends the
            // test here.
            ASSERT_EQ(hero->heroSkills.size(), 5u) << hero->name;
            for (const HeroSkillDataConfig* skill : hero->heroSkills) {
                ASSERT_NE(skill, nullptr) << hero->name << " names a skill HeroSkill lacks";
                // Skill type 0 is let off; a skill of another type must have its weapon row
                // resolved.
                if (skill->skillType != 0) {
                    EXPECT_NE(skill->weaponDataConfig, nullptr) << hero->name << "'s active skill fires no weapon";
                }
            }
            // Compares the weapons that were resolved with the ids the hero lists, so an id
            // without a row shows up as a shorter result.
            EXPECT_EQ(hero->GetWeaponDataConfigs().size(), hero->weapons.size()) << hero->name;
            // The starting hero's first levels are free; every other level has its price.
            const bool starter = classType == Class::WARRIOR && id == 1;
            // For the starting hero levels 2 to 4 are left out and the check begins at 5; the
            // other heroes are checked from level 2.
            for (int level = starter ? 5 : 2; level <= 300; ++level) {
                EXPECT_TRUE(m_Data->GetUpgradePrice(id, classType, level) > BigNumber(0))
                    << hero->name << " level " << level;
            }
        }
    }
    for (int slot = 1; slot <= 5; ++slot) {
        for (int level = 1; level <= 10; ++level) {
            EXPECT_TRUE(m_Data->GetUpgradeHeroSkillPrice(slot, level) > BigNumber(0)) << "slot " << slot;
            // Asked for the level being reached, so this covers 2 to 11 while the price above
            // covers 1 to 10.
            EXPECT_GT(m_Data->GetRequireLevelSkillHero(level + 1, slot), 0) << "slot " << slot;
        }
    }
    for (int target = 30; target <= 3000; target += 5) {
        EXPECT_GT(m_Data->GetBonusLevelSkillPoint(target), 0) << "skill-point quest " << target;
    }
    ExpectNoComplaints();
}

TEST_F(ContentLoadTest, EveryCampaignLevelHasWavesAndGold) {
    const GameData& income = *m_Data;
    const int authored = income.GetWorldLayouts().AuthoredWorldCount();
    ASSERT_GE(authored, 4);
    // Past the authored worlds the layouts replay: two more rounds of them must still pay.
    for (int level = 1; level <= (authored + 2) * 25; ++level) {
        // With 4 authored worlds the loop runs to (4 + 2) * 25 = 150, so levels 101 to 150 test
        // the replay.
        ASSERT_NE(income.GetWorldLayouts().GetLevelConfig(level), nullptr) << "level " << level;
        EXPECT_TRUE(income.GetGoldEarnByWave(level) > BigNumber(0)) << "level " << level << " pays no gold";
    }
    // Ten levels make a tier, in whole numbers: 4 worlds give 100 / 10 = 10 tiers, 5 worlds give
    // 125 / 10 = 12.
    for (int tier = 1; tier <= authored * 25 / 10; ++tier) {
        EXPECT_NE(m_Data->GetCampaignDropRate(tier), nullptr) << "tier " << tier;
        EXPECT_NE(m_Data->GetBossDropRate(tier), nullptr) << "tier " << tier;
    }
    ExpectNoComplaints();
}

TEST_F(ContentLoadTest, RewardsFindWhatTheyDraw) {
    for (Rarity rarity : {Rarity::COMMON, Rarity::UNCOMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGEND}) {
        EXPECT_NE(m_Data->GetRandomItemByRarity(rarity), nullptr) << "rarity " << static_cast<int>(rarity);
    }
    // One id per class, a hundred apart: (class - 1) * 100 + 4.
    for (int id : {4, 104, 204, 304}) {
        for (EquipmentType type : {EquipmentType::HELMET, EquipmentType::ARMOR, EquipmentType::BOOTS,
                                   EquipmentType::WEAPON}) {
            EXPECT_NE(m_Data->GetEquipItemConfigData(id, type), nullptr) << "pack item " << id;
        }
    }
    for (int level = 1; level <= 10; ++level) {
        // The stone is drawn at random, so a single lucky draw would prove little; twenty are made
        // per level.
        for (int draw = 0; draw < 20; ++draw) {
            EXPECT_TRUE(m_Data->GetRandomStoneID(level).has_value()) << "stone level " << level;
        }
    }
    for (int level = 1; level <= 60; ++level) {
        EXPECT_TRUE(m_Data->GetUpgradeEquipItemEssence(level) > BigNumber(0)) << "upgrade level " << level;
    }
    for (int day = 1; day <= 7; ++day) {
        EXPECT_NE(m_Data->GetDailyGift(day), nullptr) << "day " << day;
    }
    EXPECT_EQ(m_Data->GetSpinePackages().size(), 8u);
    for (int kind = 1; kind <= 23; ++kind) {
        EXPECT_NE(m_Data->GetQuestInfo(kind), nullptr) << "quest kind " << kind;
    }
    ExpectNoComplaints();
}

TEST_F(ContentLoadTest, EveryMineFloorHasItsYieldAndChallenge) {
    for (int floor = 1; floor <= 100; ++floor) {
        const MineEssenceConfig* yield = m_Data->GetMineEssenceConfig(floor);
        ASSERT_NE(yield, nullptr) << "floor " << floor;
        // Catches a lookup that answers with the row of another floor.
        EXPECT_EQ(yield->floorID, floor);
        const MineBossConfig* challenge = m_Data->GetMineBossConfig(floor);
        ASSERT_NE(challenge, nullptr) << "floor " << floor;
        // Without this an empty enemy list would pass, as the loop below would have nothing to
        // check.
        EXPECT_FALSE(challenge->enemies.empty()) << "floor " << floor;
        for (int enemy : challenge->enemies) {
            EXPECT_NE(m_Data->GetEnemyData(enemy), nullptr) << "floor " << floor << " enemy " << enemy;
        }
    }
    ExpectNoComplaints();
}

}  // namespace
}  // namespace quintet::content
