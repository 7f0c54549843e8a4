/*
 * Checks a hero record: how attack and hit points are summed, what limits levels, skills and
 * ranks, and how the record is saved. The helper Hero fills one shared record, links it to the
 * inventory, talents and wallet, and loads it before the checks run. Percentages from rank,
 * skills, talents, stones and equipment are added together and then applied to the base, after
 * flat equipment values. An unlocked hero counts with its stored rank, a locked one with rank 0,
 * and several limits depend on that.
 */
#include "profile/heroes/HeroProfileData.h"

#include "profile/faces/ProfileFixture.h"
#include "profile/heroes/EquipmentDataManager.h"

#include <nlohmann/json.hpp>

namespace quintet::test {
namespace {

class HeroProfileDataTest : public ProfileTest {
protected:
    // Returns the same shared record on each call, so a reference from an earlier call sees the
    // new values too. Init comes first and the given values go on top of it; Load comes last
    // because it pads the lists for the values and links already set.
    HeroProfileData& Hero(int rank, bool unlocked, int level, std::vector<int> skills = {0, 0, 0, 0, 0}) {
        hero.Init(1, Class::WARRIOR);
        hero.rk = rank;
        hero.ul = unlocked ? 1 : 0;
        hero.lv = level;
        hero.sk = std::move(skills);
        hero.SetLinks({&inventory, &talents, &wallet});
        hero.Load();
        return hero;
    }

    EquipmentDataManager inventory;
    FakeTalents talents;
    FakeWallet wallet;
    HeroProfileData hero;
};

TEST_F(HeroProfileDataTest, AttackAndHitPointsAddEverySource) {
    struct Case {
        const char* name;
        int rank;
        bool unlocked;
        int level;
        std::vector<int> skills;
        float talentAtk, talentHp;
        int stone;  // socket 1
        float atkPercent, hpPercent;
    };
    // Each rank above 1 adds 25 percent to attack and 35 to hit points. A locked hero counts as
    // rank 0, which gives 25 x (0 - 1) = -25 and 35 x (0 - 1) = -35. At rank 5 the rank part of
    // attack is 25 x 4 = 100, and the two skills add 3 and 5, making 108.
    const Case cases[] = {
        {"new unlocked hero: the base alone", 1, true, 1, {0, 0, 0, 0, 0}, 0, 0, 0, 0, 0},
        {"locked: rank term below zero", 3, false, 1, {0, 0, 0, 0, 0}, 0, 0, 0, -25, -35},
        // 25 x 4 + skill 1 at level 1 (2 + 1) + skill 3 at level 3 (2 + 3); hit points 35 x 4 + 4 + 4
        {"level 15, rank 5, two skills", 5, true, 15, {1, 0, 3, 0, 0}, 0, 0, 0, 108, 148},
        {"talent and stone", 2, true, 7, {0, 0, 0, 0, 0}, 5, 6, 1, 25 + 5 + 7, 35 + 6},
        {"stone of hit points", 2, true, 7, {0, 0, 0, 0, 0}, 0, 0, 2, 25, 35 + 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole map is replaced, so bonuses from the previous case do not linger.
        talents.bonus = {{StatType::ATK_PERCENT, c.talentAtk}, {StatType::HP_PERCENT, c.talentHp}};
        HeroProfileData& h = Hero(c.rank, c.unlocked, c.level, c.skills);
        // Sockets count from 0 here, so this fills the first one.
        if (c.stone > 0) h.AddStone(c.stone, 0);
        const HeroDataConfig& config = *h.GetHeroConfigData();
        // Uses the effective rank from the record and not c.rank, because the two differ for a
        // locked hero.
        const double baseAtk = config.GetBaseAttack(c.level, h.GetRank());
        EXPECT_NEAR(Value(h.GetBaseAttackDamage()), baseAtk, 1e-4);
        EXPECT_NEAR(Value(h.GetAttackDamage()), baseAtk * (1.0 + c.atkPercent / 100.0), 1e-3);
        const double baseHp = Value(config.GetMaxHP(c.level));
        EXPECT_NEAR(Value(h.GetHp()), baseHp * (1.0 + c.hpPercent / 100.0), 1e-3 * baseHp);
        EXPECT_NEAR(Value(h.GetAttackDamageFromOtherSource()), baseAtk * c.atkPercent / 100.0, 1e-3);
    }
}

TEST_F(HeroProfileDataTest, EquipmentAddsFlatAndPercentValuesOfItsOwnLevelAndRace) {
    HeroProfileData& h = Hero(1, true, 10);
    EquipItemData* weapon = inventory.AddNewWeaponItem(1, Race::HUMAN);
    // The helmet belongs to another race than the hero, so it gets no race bonus, unlike the
    // weapon and the boots.
    EquipItemData* helmet = inventory.AddNewHelmetItem(1, Race::ORC);
    EquipItemData* boots = inventory.AddNewBootsItem(1, Race::HUMAN);
    inventory.EquipItem(*weapon, h);
    inventory.EquipItem(*helmet, h);
    inventory.EquipItem(*boots, h);
    EXPECT_EQ(weapon->GetOwner(), &h);

    // The same race adds 30 percent: 10 x 1.3 = 13 and 5 x 1.3 = 6.5.
    const float atkPercent = weapon->GetValue1(Race::HUMAN);  // same race: 13
    const float flat = weapon->GetValue2(Race::HUMAN);        // 6.5
    EXPECT_FLOAT_EQ(atkPercent, 13.0f);
    EXPECT_FLOAT_EQ(flat, 6.5f);
    const double base = Value(h.GetBaseAttackDamage());
    // The flat value joins the base before the percentage is applied: (base + 6.5) x 1.13.
    EXPECT_NEAR(Value(h.GetAttackDamage()), (base + flat) * (1.0 + atkPercent / 100.0), 1e-3);
    const double baseHp = Value(h.GetBaseHP());
    EXPECT_NEAR(Value(h.GetHp()), (baseHp + helmet->GetValue2(Race::HUMAN)) * (1.0 + helmet->GetValue1(Race::HUMAN) / 100.0),
                1e-3 * baseHp)
        << "hit points count the equipment's percent just as attack does";
    EXPECT_NEAR(h.GetAttackSpeed(), h.GetBaseAttackSpeed() * 1.13f, 1e-5) << "boots of the hero's race";

    // The level is raised on the item itself, not through the hero or inventory, so the item has
    // to pass the change on to its owner.
    weapon->LevelUp();
    EXPECT_GT(Value(h.GetAttackDamage()), (base + flat) * (1.0 + atkPercent / 100.0) + 1e-3)
        << "an item's level change reaches its wearer at once";

    h.iw = 999;
    // The slot id was written directly, which updates nothing by itself, so the bonuses have to be
    // recomputed by hand.
    h.UpdateEquipItemStatBonus();
    EXPECT_EQ(h.GetEquippedWeapon(), nullptr) << "an id the inventory does not hold counts as no item";
    EXPECT_EQ(h.GetBonusValueFromEquipItem(StatType::ATK_POINT), 0.0f);
}

TEST_F(HeroProfileDataTest, LevelCapFollowsTheEffectiveRank) {
    // The cap is 100 plus 50 for each rank above 1, so rank 5 gives 100 + 4 x 50 = 300. A locked
    // hero stays at 100 whatever its stored rank.
    const std::pair<int, int> caps[] = {{1, 100}, {2, 150}, {3, 200}, {5, 300}};
    for (const auto& [rank, cap] : caps) {
        EXPECT_EQ(Hero(rank, true, 1).GetMaxLevel(), cap) << "rank " << rank;
        EXPECT_EQ(Hero(rank, false, 1).GetMaxLevel(), 100) << "locked, rank " << rank;
    }
    Hero(2, true, 150);
    EXPECT_TRUE(hero.IsMaxLevel());
    EXPECT_FALSE(hero.IsGoodToUpgrade());
}

TEST_F(HeroProfileDataTest, UpgradePriceAndItsGoldCheck) {
    // Prices are keyed by the level being reached: a hero at level 4 pays the price in row 5.
    data->m_HeroPriceConfig[5] = {5, BigNumber(500)};
    data->m_HeroPriceConfig[6] = {6, BigNumber(700)};
    Hero(1, true, 3);
    EXPECT_EQ(Value(hero.GetUpgradePrice()), 0.0) << "the first warrior levels free up to level 4";
    // The wallet is still empty here, which is enough for a price of zero.
    EXPECT_TRUE(hero.IsGoodToUpgrade());
    hero.lv = 4;
    EXPECT_EQ(Value(hero.GetUpgradePrice()), 500.0);
    EXPECT_EQ(Value(hero.GetUpgradePrice(6)), 700.0);
    // One gold short fails and the exact price passes, which pins the comparison as "at least".
    wallet.gold = BigNumber(499);
    EXPECT_FALSE(hero.IsGoodToUpgrade());
    wallet.gold = BigNumber(500);
    EXPECT_TRUE(hero.IsGoodToUpgrade());
    hero.LevelUp();
    EXPECT_EQ(hero.lv, 5);
}

TEST_F(HeroProfileDataTest, SkillsOpenByRankAndNeedTheirHeroLevel) {
    // The row is the skill level to reach and the position in the list is the skill id. Taking
    // skill 2 to level 1 needs hero level 10, and taking it on to level 2 needs 15.
    HeroSkillRequireLevel first{1, {1, 10, 20, 30, 40}};
    HeroSkillRequireLevel second{2, {5, 15, 25, 35, 45}};
    data->m_HeroSkillRequiredLevels = {{1, first}, {2, second}};
    Hero(2, true, 10);
    EXPECT_TRUE(hero.IsUnlockSkill(2));
    EXPECT_FALSE(hero.IsUnlockSkill(3)) << "skill 3 opens at rank 3";
    EXPECT_EQ(hero.GetHeroSkillRequiredLevel(2), 10);
    EXPECT_TRUE(hero.IsGoodToUpgradeSkill(2));
    EXPECT_EQ(hero.LevelUpSkill(2), 1);
    EXPECT_EQ(hero.GetHeroSkillRequiredLevel(2), 15) << "the next level asks for more";
    EXPECT_FALSE(hero.IsGoodToUpgradeSkill(2));
    // Level 10 is the highest skill level.
    hero.SetSkillLevel(1, 10);
    EXPECT_TRUE(hero.IsMaxSkill(1));
    EXPECT_FALSE(hero.IsMaxSkill(2));
    EXPECT_EQ(hero.LevelUpSkill(6), 0) << "an id outside 1..5 changes nothing";
    EXPECT_EQ(hero.sk.size(), 5u);
    Hero(3, false, 1);
    EXPECT_FALSE(hero.IsUnlockSkill(1)) << "a locked record has no skill open";
}

TEST_F(HeroProfileDataTest, RankUpPaysWhenItCanAndPadsTheSockets) {
    struct Case {
        int pieces;
        int piecesLeft;
    };
    // Going from rank 2 to 3 costs 30 pieces, so 40 leave 10. With 20 the rank still rises and no
    // piece is taken, so a caller that wants the price enforced has to ask IsGoodToRankUp first.
    for (const Case c : {Case{40, 10}, Case{20, 20}}) {
        Hero(2, true, 1);
        hero.p = c.pieces;
        EXPECT_EQ(hero.IsGoodToRankUp(), c.pieces >= 30);
        hero.RankUp();
        EXPECT_EQ(hero.rk, 3);
        EXPECT_EQ(hero.p, c.piecesLeft);
        // There is one socket per rank, so the new rank brings the third.
        EXPECT_EQ(hero.sd.size(), 3u);
    }

    // Rank 5 has no next rank to measure against, so the progress is full and the text shows the
    // bare count.
    Hero(5, true, 1);
    hero.p = 7;
    EXPECT_FLOAT_EQ(hero.GetRankProgress(), 1.0f);
    EXPECT_EQ(hero.GetRankProgressString(), "7");
    EXPECT_FALSE(hero.IsGoodToRankUp());

    Hero(1, false, 1);
    hero.p = 2;
    EXPECT_FLOAT_EQ(hero.GetRankProgress(), 0.4f) << "a locked record is measured against 5 pieces";
    EXPECT_EQ(hero.GetRankProgressString(), "2/5");
    hero.ConsumePiece(3);
    EXPECT_EQ(hero.p, 2) << "too few pieces: nothing taken";
    // 2 + 3 reaches the 5 pieces needed to unlock.
    hero.AddHeroPiece(3);
    EXPECT_TRUE(hero.IsGoodToUnlockHero());
    hero.Unlock();
    EXPECT_EQ(hero.GetRank(), 1);
}

TEST_F(HeroProfileDataTest, ShortSkillListsArePaddedAndMissingConfigSkillsSkipped) {
    // The fields are set by hand without Init, as if they had just been read from a save with a
    // short skill list.
    hero.cid = 2;
    hero.rk = 2;
    hero.ul = 1;
    hero.sk = {2, 3};
    hero.Load();
    EXPECT_EQ(hero.sk, (std::vector<int>{2, 3, 0, 0, 0}));
    EXPECT_EQ(hero.sd.size(), 2u);
    // Rank 2 gives 25 percent and skill 1 at level 2 gives 2 + 2 = 4, hence the factor 1.29. The
    // second skill level is kept in the list but adds nothing.
    const double base = Value(hero.GetBaseAttackDamage());
    // Hero 2 lists one hero skill: only skill 1 (2 + 2) counts beside the rank term.
    EXPECT_NEAR(Value(hero.GetAttackDamage()), base * 1.29, 1e-3);
    EXPECT_EQ(hero.GetRace(), Race::ELF);
}

TEST_F(HeroProfileDataTest, SaveFormRoundTripsAndKeepsConstructionValuesForMissingKeys) {
    Hero(3, true, 42, {1, 2, 3, 0, 0});
    hero.p = 9;
    // Stone 1 goes into the third socket, which exists because the hero has rank 3; it is saved as
    // [0,0,1].
    hero.AddStone(1, 2);
    hero.iw = 4;
    // Plain json sorts its keys, so the text below does not depend on the order in which the
    // record writes them.
    const nlohmann::json saved = nlohmann::ordered_json(hero);
    EXPECT_EQ(saved.dump(), R"({"cid":1,"clt":1,"ia":0,"ib":0,"ih":0,"iw":4,"lv":42,"p":9,"rk":3,"sd":[0,0,1],)"
                            R"("sk":[1,2,3,0,0],"ul":1})");
    HeroProfileData back;
    from_json(saved, back);
    EXPECT_EQ(nlohmann::json(nlohmann::ordered_json(back)), saved);

    HeroProfileData partial;
    from_json(nlohmann::json::parse(R"({"cid":2,"rk":null,"zz":5,"sd":null})"), partial);
    EXPECT_EQ(partial.cid, 2);
    EXPECT_EQ(partial.rk, 0) << "null keeps the construction value";
    EXPECT_EQ(partial.lv, 1);
    EXPECT_EQ(partial.clt, Class::WARRIOR);
    // The list is padded by Load, not by reading, so it is still empty here.
    EXPECT_TRUE(partial.sk.empty());
    // Null is tolerated, but a value of the wrong type raises an error instead of being skipped.
    EXPECT_THROW(from_json(nlohmann::json::parse(R"({"lv":"ten"})"), partial), nlohmann::json::type_error);
}

}  // namespace
}  // namespace quintet::test
