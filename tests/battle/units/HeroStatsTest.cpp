/*
 * Checks how a hero's bonuses are put together from its saved record, its equipment and the
 * talents the director reports. SetUp fills and loads one record, MakeWarrior creates a unit from
 * the record's config, and UpdateHeroProfile carries the record over to the unit. The expected
 * sums are rebuilt from the same item and skill data, so they follow that data when it changes.
 * Refreshing repeatedly must not pile bonuses up, and hit points must keep their share of the
 * maximum.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/units/UnitTypes.h"
#include "battle/units/Warrior.h"
#include "battle/units/faces/UnitsDirector.h"
#include "host/engine/Seam.h"
#include "host/physics/Rigidbody2D.h"
#include "host/resources/ComponentTypes.h"
#include "profile/faces/EquipmentLookup.h"
#include "profile/faces/ProfileFixture.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/heroes/HeroProfileData.h"

namespace quintet::test {
namespace {

// All four slots look in one map, so ids must differ between kinds of item. An id that is not in
// the map, such as the 0 used for an empty slot, gives null.
struct Inventory : EquipmentLookup {
    std::map<int, EquipItemData*> items;
    EquipItemData* Find(int id) const {
        const auto found = items.find(id);
        return found != items.end() ? found->second : nullptr;
    }
    EquipItemData* GetWeapon(int id) const override { return Find(id); }
    EquipItemData* GetHelmet(int id) const override { return Find(id); }
    EquipItemData* GetArmor(int id) const override { return Find(id); }
    EquipItemData* GetBoots(int id) const override { return Find(id); }
};

// The talent tree of Team1 as the director hands it: 3 points of attack.
struct Talents : UnitsDirector {
    // Answers for attack percent on Team1 alone; any other team or stat gets 0, so the hp sums
    // below have no talent term.
    float GetBonusSkillTreeStat(IngameTeam team, StatType stat, Class) override {
        return team == IngameTeam::Team1 && stat == StatType::ATK_PERCENT ? 3.0f : 0.0f;
    }
};

class HeroStatsTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        DeclareUnitTypes(host::ComponentTypes::Of());
        weapon.Init(11, 1, EquipmentType::WEAPON, Race::HUMAN, 4, 2);
        helmet.Init(12, 1, EquipmentType::HELMET, Race::HUMAN, 0, 1);
        inventory.items = {{11, &weapon}, {12, &helmet}};
        // The links come before Load, so the item ids can be resolved, and Load comes last, once
        // rank, stones, skill level and item ids are all in place.
        record.SetLinks({&inventory, nullptr, nullptr});
        record.Init(1, Class::WARRIOR);
        record.Unlock();
        record.rk = 3;
        record.sd = {1, 2, 0};
        record.SetSkillLevel(2, 4);
        record.iw = 11;
        record.ih = 12;
        record.Load();
    }
    Warrior& MakeWarrior() {
        host::GameObject& root = host::GameObject::Create("Warrior_1");
        root.AddComponent<host::Rigidbody2D>();
        Warrior& hero = root.AddComponent<Warrior>();
        hero.m_Class = Class::WARRIOR;
        hero.m_Race = Race::HUMAN;
        hero.SetTeam(IngameTeam::Team1);
        hero.InitHero(*record.GetHeroConfigData());
        return hero;
    }

    // Declared before the registration that points to it, so it is destroyed after it.
    Talents talents;
    host::Seam<UnitsDirector>::Registration seam = host::Seam<UnitsDirector>::Register(talents);
    Inventory inventory;
    EquipItemData weapon, helmet;
    HeroProfileData record;
};

TEST_F(HeroStatsTest, EverySourceGivesItsBonus) {
    Warrior& hero = MakeWarrior();
    ASSERT_NE(record.GetHeroConfigData(), nullptr);
    hero.UpdateHeroProfile(record);
    // Skill 2 of the record is index 1 in the config, and SetUp gave it level 4, hence the 4 in
    // the bonus.
    const StatConfig skillLine = record.GetHeroConfigData()->heroSkills[1]->stats[0];
    const float skillBonus = skillLine.value + 4 * skillLine.increaseValue;
    const float weaponLine = weapon.GetValue1(4, 2, Race::HUMAN);
    const float helmetLine = helmet.GetValue1(0, 1, Race::HUMAN);
    // A stat without an entry counts as 0. The sums below can therefore add this term for any
    // stat, whichever one the skill line happens to raise.
    const auto rank = [&](StatType s) {
        const auto found = hero.RankBonusStats().find(s);
        return found != hero.RankBonusStats().end() ? found->second : 0.0f;
    };
    EXPECT_FLOAT_EQ(rank(skillLine.statType), skillBonus) << "value + level x increase";
    struct Case {
        const char* getter;
        float got, expected;
    };
    // The values are read as the table is built, before the later refreshes. Rank 3 gives 70 to
    // both percentages, and the stones give 7 to attack and 9 to hp.
    const Case cases[] = {
        // field (the equipment line, through AddStatConfig) + skills + talents + rank + stone + the
        // equipment term: the percentage lines of equipment count twice.
        {"attack %", hero.GetBonusOutDamage(),
         weaponLine + rank(StatType::ATK_PERCENT) + 3.0f + 70.0f + 7.0f + record.GetBonusValueFromEquipItem(StatType::ATK_PERCENT)},
        {"hp %", hero.GetBonusHPPercent(),
         helmetLine + rank(StatType::HP_PERCENT) + 70.0f + 9.0f + record.GetBonusValueFromEquipItem(StatType::HP_PERCENT)},
        {"attack % field", hero.m_BonusOutDamage, weaponLine},
        // Flat points count once, in battle and on the hero screen alike.
        {"attack points", hero.GetBonusAttackPoint().ToFloat(), weapon.GetValue2(4, 2, Race::HUMAN)},
        {"attack points on the screen", record.GetBonusValueFromEquipItem(StatType::ATK_POINT),
         weapon.GetValue2(4, 2, Race::HUMAN)},
        {"hp points", hero.GetBonusHPPoint().ToFloat(), helmet.GetValue2(0, 1, Race::HUMAN)},
        {"hp points on the screen", record.GetBonusValueFromEquipItem(StatType::HP_POINT),
         helmet.GetValue2(0, 1, Race::HUMAN)},
        {"crit (no source)", hero.GetBonusCritChance(), 0.0f},
        {"block (no source)", hero.GetBonusBlockChance(), 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-3f) << c.getter;
    // Equal to the line already in the hero's field, which is why the attack sum above contains
    // weaponLine twice.
    EXPECT_NEAR(record.GetBonusValueFromEquipItem(StatType::ATK_PERCENT), weaponLine, 1e-3f) << "the double count";
    EXPECT_TRUE(hero.GetBonusHPPoint() > BigNumber()) << "the helmet's flat points";

    const float attack = hero.GetBonusOutDamage(), hp = hero.GetBonusHPPercent();
    const BigNumber points = hero.GetBonusHPPoint();
    // Refreshed twice more with nothing changed: a line that was not taken back would raise the
    // attack sum by weaponLine each time.
    hero.UpdateHeroProfile(record);
    hero.UpdateHeroProfile(record);
    EXPECT_FLOAT_EQ(hero.GetBonusOutDamage(), attack) << "lines are taken back before they are added again";
    EXPECT_FLOAT_EQ(hero.GetBonusHPPercent(), hp);
    EXPECT_TRUE(hero.GetBonusHPPoint() == points);
}

TEST_F(HeroStatsTest, RankOneGivesNothingAndNoRecordLeavesStonesAndEquipmentOut) {
    record.rk = 1;
    record.sd = {0};
    record.SetSkillLevel(2, 0);
    record.iw = record.ih = 0;
    // SetUp has already loaded the record with items and rank 3, so it must be loaded again for
    // the emptied values to count.
    record.Load();
    Warrior& hero = MakeWarrior();
    hero.UpdateHeroProfile(record);
    // The 3 points come from the director and not from the record, so they remain when the record
    // gives nothing.
    EXPECT_FLOAT_EQ(hero.GetBonusOutDamage(), 3.0f) << "talents only";
    EXPECT_FLOAT_EQ(hero.GetBonusHPPercent(), 0.0f);
}

TEST_F(HeroStatsTest, HitPointsKeepTheirShareThroughARefresh) {
    Warrior& hero = MakeWarrior();
    hero.UpdateHeroProfile(record);
    EXPECT_TRUE(hero.GetHp() == hero.GetMaxHp()) << "a new hero starts full";
    hero.SetHp(hero.GetMaxHp() * BigNumber(0.5f));
    const BigNumber before = hero.GetMaxHp();
    record.LevelUp();
    record.LevelUp();
    hero.UpdateHeroProfile(record);
    EXPECT_TRUE(hero.GetMaxHp() > before);
    // The share is kept, not the amount: 500 of 1000 would become 600 of 1200.
    EXPECT_NEAR(hero.GetCurrentHpPercentage(), 50.0f, 0.01f);

    // Back to its pool dead, then spawned again: it comes out full.
    hero.SetHp(BigNumber());
    // Keeping the share here would turn 0 percent into 0 of the new maximum and spawn a dead hero,
    // so InitHero has to start it afresh.
    hero.InitHero(*record.GetHeroConfigData());
    hero.UpdateHeroProfile(record);
    EXPECT_FALSE(hero.IsDead());
    EXPECT_TRUE(hero.GetHp() == hero.GetMaxHp());
}

}  // namespace
}  // namespace quintet::test
