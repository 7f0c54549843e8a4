/*
 * Checks an equipment inventory: stat values, seeded upgrades, fusing, id allocation, the choice
 * of the best item, and loading. The inventory holds the items, while tests and heroes refer to
 * them by pointer or id. A hero is linked to the inventory, so equipping, removing or unequipping
 * an item has to show both in the free lists and in the hero's bonuses. Ids count up from 1, and
 * an id of 0 stands for an empty slot.
 */
#include "profile/heroes/EquipmentDataManager.h"

#include "profile/faces/ProfileFixture.h"
#include "host/random/Random.h"
#include "profile/heroes/BootsData.h"
#include "profile/heroes/EquipmentUpgrade.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/heroes/WeaponData.h"

#include <nlohmann/json.hpp>

namespace quintet::test {
namespace {

class EquipmentDataManagerTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        hero.Init(1, Class::WARRIOR);  // a human warrior
        hero.Unlock();
        // Only the inventory is linked; the talent and wallet links stay null because these tests
        // need neither.
        hero.SetLinks({&inventory, nullptr, nullptr});
    }

    // Declared before hero, which keeps a pointer to it, so the inventory is destroyed last.
    EquipmentDataManager inventory;
    HeroProfileData hero;
};

TEST_F(EquipmentDataManagerTest, LineValueAddsLevelRaceAndRankBonuses) {
    EquipItemData* item = inventory.AddNewWeaponItem(1, Race::HUMAN);  // line 1: 10 + 1 per level
    ASSERT_NE(item, nullptr);
    struct Case {
        int level, rank;
        Race race;
        float expected;
    };
    // The growing line value is scaled by the level and race bonuses, while the rank bonus is
    // taken from the base of 10. For level 10 and rank 3 on a human: (10 + 10) x 1.6 + 10 x 0.25 =
    // 34.5. For level 5 and rank 2 on an orc: 15 x 1.1 + 10 x 0.1 = 17.5.
    const Case cases[] = {
        {0, 1, Race::ORC, 10.0f},                          // the line's value alone
        {4, 1, Race::ORC, 14.0f},                          // below level 5 no level bonus
        {5, 2, Race::ORC, 15.0f * 1.1f + 10.0f * 0.1f},    // level +10 %, rank 2 +10 % of the base value
        {10, 3, Race::HUMAN, 20.0f * 1.6f + 10.0f * 0.25f},
        {15, 5, Race::HUMAN, 25.0f * 1.9f + 10.0f * 0.7f}, // b x 1.9 + v x 0.7
    };
    for (const Case& c : cases)
        EXPECT_NEAR(item->GetValue1(c.level, c.rank, c.race), c.expected, 1e-4) << c.level << "/" << c.rank;
    EXPECT_EQ(item->GetStat1(Race::HUMAN).statType, StatType::ATK_PERCENT);
    EXPECT_EQ(item->GetStatType2(), StatType::ATK_POINT);
    EXPECT_FLOAT_EQ(item->GetValue2(0, 1, Race::ORC), 5.0f) << "line 2 does not grow";
}

TEST_F(EquipmentDataManagerTest, UpgradeTryAppliesTheSeededDrawAndTheLuckyStoneRaisesSuccess) {
    EquipItemData& item = *inventory.AddNewWeaponItem(1, Race::HUMAN);
    std::map<int, int> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // The previous round changed the level, so it is put back to 12 before each try.
        item.l = 12;
        host::Random::InitState(seed);
        // The chance table is asked for with the level aimed at, 13, and not with the current
        // level 12.
        const int expected = EquipmentTables::GetUpgradeItemChanceTable(13, false).GetRandomItem();
        // Seeding again with the same value makes TryUpgradeItem repeat the draw just made. The
        // test therefore also requires that the method takes no other random number before that
        // draw.
        host::Random::InitState(seed);
        const int outcome = TryUpgradeItem(item, false);
        ASSERT_EQ(outcome, expected) << "seed " << seed;
        ASSERT_EQ(item.l, 12 + outcome);
        ++seen[outcome];
    }
    EXPECT_EQ(seen.size(), 3u) << "+1, 0 and -1 all occur at level 13";

    int plain = 0;
    int lucky = 0;
    // Both kinds of try alternate on one random stream from a fixed seed, so the counts are
    // repeatable. Each try starts from level 12, and the comparison adds 1 for a success and 0
    // otherwise.
    host::Random::InitState(7);
    for (int n = 0; n < 2000; ++n) {
        item.l = 12;
        plain += TryUpgradeItem(item, false) > 0;
        item.l = 12;
        lucky += TryUpgradeItem(item, true) > 0;
    }
    EXPECT_GT(lucky, plain + 150) << "the lucky stone adds 15 points to the up weight";
}

TEST_F(EquipmentDataManagerTest, FuseTakesSeveralRanksAtOneCostAndKeepsTheSurplus) {
    struct Case {
        const char* name;
        int configID;  // weapon 1 common, weapon 2 rare
        int rank;
        int points;
        int rankAfter;
        int pointsAfter;
    };
    // The cost of the next rank is looked up once and used for each rank gained. With 25 points at
    // rank 1 the cost is 10, so two ranks are taken and 5 points remain; the cost of 20 for rank 3
    // plays no part. The last row has 90 points at a cost of 40 but stops at rank 5, so 50 remain.
    const Case cases[] = {
        {"twice the cost: two ranks", 1, 1, 20, 3, 0},
        {"the cost just missed", 1, 1, 9, 1, 9},
        {"surplus kept", 1, 1, 25, 3, 5},
        {"a missing cost row gives no free rank", 2, 1, 100, 1, 100},
        {"rank 5 only stores the points", 2, 5, 100, 5, 100},
        {"a row past rank 4 applies", 2, 4, 90, 5, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new item for each case keeps points and ranks from carrying over.
        EquipItemData& item = *inventory.AddNewWeaponItem(c.configID, Race::HUMAN);
        item.r = c.rank;
        item.RankUp(c.points);
        EXPECT_EQ(item.r, c.rankAfter);
        EXPECT_EQ(item.p, c.pointsAfter);
    }

    EquipItemData& target = *inventory.AddNewWeaponItem(1, Race::HUMAN);
    target.p = 3;
    EquipItemData& spent = *inventory.AddNewHelmetItem(1, Race::HUMAN);
    spent.l = 2;
    // The 3 is carried by the target, the 4 comes from the fuse row for common items, and the 2
    // from the spent item's two levels.
    EXPECT_EQ(GetFusePoints(target, {&spent}), 3 + 4 + 2) << "carried points plus the spent item's fuse value";
}

TEST_F(EquipmentDataManagerTest, InventoryIdsAreNeverReusedAndRemovedItemsLeaveEveryList) {
    EquipItemData* first = inventory.AddNewBootsItem(1, Race::ELF);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->iv, 1);
    EXPECT_NE(dynamic_cast<BootsData*>(first), nullptr);
    EXPECT_EQ(inventory.GetBoots(1), first);
    EXPECT_EQ(inventory.GetUnUsingBoots(Class::WARRIOR).size(), 1u);

    // Removal has to reach each lookup checked below: by id, by kind, by class and kind, and both
    // forms of the free list.
    inventory.RemoveEquipmentItem(1, EquipmentType::BOOTS);
    EXPECT_EQ(inventory.GetItem(1), nullptr);
    EXPECT_EQ(inventory.GetBoots(1), nullptr);
    EXPECT_TRUE(inventory.GetItems(EquipmentType::BOOTS).empty());
    EXPECT_TRUE(inventory.GetItems(Class::WARRIOR, EquipmentType::BOOTS).empty());
    EXPECT_TRUE(inventory.GetUnUsingItems().empty());
    EXPECT_TRUE(inventory.GetUnUsingItems(Class::WARRIOR).empty());
    // The removed item had id 1, yet the next one gets 2, because the counter does not step back.
    EXPECT_EQ(inventory.AddNewBootsItem(1, Race::ELF)->iv, 2);

    EXPECT_EQ(inventory.AddNewHelmetItem(77, Race::ELF), nullptr) << "no such row: nothing added";
    EXPECT_EQ(inventory.nid, 2);
    EXPECT_EQ(inventory.GetItem(0), nullptr);
    // Id 2 belongs to the new boots, so asking for a weapon with that id finds nothing.
    EXPECT_EQ(inventory.GetWeapon(2), nullptr) << "lookups by kind see only their kind";
}

TEST_F(EquipmentDataManagerTest, BestItemPrefersRaceThenLevelRarityRankAndRaceValue) {
    EquipItemData& otherRaceHigh = *inventory.AddNewWeaponItem(1, Race::ORC);
    otherRaceHigh.l = 20;
    EquipItemData& ownRace = *inventory.AddNewWeaponItem(1, Race::HUMAN);
    inventory.AddNewWeaponItem(3, Race::HUMAN);  // a mage weapon is never a candidate
    EXPECT_EQ(inventory.GetBestItem(EquipmentType::WEAPON, hero), &ownRace)
        << "the hero's race at level 0 beats another race at level 20";

    EquipItemData& rare = *inventory.AddNewWeaponItem(2, Race::HUMAN);
    EXPECT_EQ(inventory.GetBestItem(EquipmentType::WEAPON, hero), &rare) << "same race and level: higher rarity";
    // The fields are changed directly from here on, without telling the inventory, so GetBestItem
    // has to compare the current values on each call.
    ownRace.l = 1;
    EXPECT_EQ(inventory.GetBestItem(EquipmentType::WEAPON, hero), &ownRace) << "level before rarity";
    rare.l = 1;
    ownRace.r = 3;
    EXPECT_EQ(inventory.GetBestItem(EquipmentType::WEAPON, hero), &rare) << "rarity before rank";

    EXPECT_EQ(inventory.GetBestItem(EquipmentType::HELMET, hero), nullptr);
    EXPECT_EQ(inventory.GetBestItem(EquipmentType::NONE, hero), nullptr);

    inventory.EquipItem(rare, hero);
    EXPECT_EQ(inventory.GetBestItem(EquipmentType::WEAPON, hero), &rare) << "the worn item stays chosen";
    // Four weapons are held: one is for a mage and one is worn, which leaves two.
    EXPECT_EQ(inventory.GetUnUsingWeapons(Class::WARRIOR).size(), 2u);
}

TEST_F(EquipmentDataManagerTest, AutoEquipWearsTheBestOfEachKindAndFreesThePrevious) {
    EquipItemData& weak = *inventory.AddNewWeaponItem(1, Race::ORC);
    // The weaker weapon is worn first, so that the automatic choice has something to replace and
    // must set it free.
    inventory.EquipItem(weak, hero);
    EquipItemData& strong = *inventory.AddNewWeaponItem(1, Race::HUMAN);
    EquipItemData& helmet = *inventory.AddNewHelmetItem(1, Race::ELF);
    inventory.AutoEquipItems(hero);
    EXPECT_EQ(hero.iw, strong.iv);
    EXPECT_EQ(hero.ih, helmet.iv);
    EXPECT_EQ(hero.ia, 0) << "no armour owned";
    EXPECT_FALSE(weak.IsUsing());
    EXPECT_EQ(strong.GetOwner(), &hero);
    EXPECT_GT(hero.GetBonusValueFromEquipItem(StatType::ATK_PERCENT), 0.0f);
    using Items = std::vector<EquipItemData*>;
    EXPECT_EQ(inventory.GetUnUsingItems(), Items{&weak}) << "the worn weapon and helmet are not free";
    EXPECT_EQ(inventory.GetUnUsingItems(Class::WARRIOR), Items{&weak});

    // Taking an item off has to clear both sides, the slot id on the hero and the owner on the
    // item, and then recompute the bonus.
    inventory.UnEquipItem(EquipmentType::WEAPON, hero);
    EXPECT_EQ(hero.iw, 0);
    EXPECT_FALSE(strong.IsUsing());
    // The order counts in this comparison: weak comes before strong.
    EXPECT_EQ(inventory.GetUnUsingItems(), (Items{&weak, &strong}));
    EXPECT_EQ(hero.GetBonusValueFromEquipItem(StatType::ATK_PERCENT), 0.0f);
}

TEST_F(EquipmentDataManagerTest, LoadRetypesItemsByKindAndRebuildsTheLists) {
    // The rows cover boots (2), a weapon with missing keys and an extra one (3), and an unknown
    // kind (7). The saved counter of 4 is deliberately below the highest id, 9.
    const auto saved = nlohmann::json::parse(R"({"eq":[
        {"iv":3,"id":1,"l":4,"r":2,"p":6,"rc":3,"et":2},
        {"iv":5,"id":1,"et":3,"extra":true},
        {"iv":9,"id":1,"et":7}],"nid":4})");
    from_json(saved, inventory);
    // Reading alone does not give the items their specific classes; Load does that and rebuilds
    // the lists. Item pointers should therefore be taken after it.
    inventory.Load();
    ASSERT_EQ(inventory.eq.size(), 3u);
    auto* boots = dynamic_cast<BootsData*>(inventory.eq[0].get());
    ASSERT_NE(boots, nullptr) << "et 2 is rebuilt as boots";
    EXPECT_EQ(boots->l, 4);
    EXPECT_EQ(boots->p, 6);
    EXPECT_EQ(boots->rc, Race::ELF);
    EXPECT_EQ(inventory.GetUnUsingBoots(Class::WARRIOR), std::vector<EquipItemData*>{boots});
    auto* weapon = dynamic_cast<WeaponData*>(inventory.eq[1].get());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->r, 1) << "a missing key keeps the construction value";
    EXPECT_EQ(inventory.GetItem(9), inventory.eq[2].get()) << "an unknown kind stays as read";
    EXPECT_EQ(inventory.GetItems(Class::WARRIOR, EquipmentType::WEAPON).size(), 1u);
    // The counter is raised from 4 to the highest held id, so the next item would get 10.
    EXPECT_EQ(inventory.nid, 9) << "held ids are never handed out again";

    // Saving writes the missing keys with their construction values and drops the unknown key
    // "extra".
    EXPECT_EQ(nlohmann::ordered_json(inventory).dump(),
              R"({"eq":[{"iv":3,"id":1,"l":4,"r":2,"p":6,"rc":3,"et":2},{"iv":5,"id":1,"l":0,"r":1,"p":0,"rc":0,"et":3},)"
              R"({"iv":9,"id":1,"l":0,"r":1,"p":0,"rc":0,"et":7}],"nid":9})");

    EquipmentDataManager empty;
    from_json(nlohmann::json::parse(R"({"eq":null,"nid":null})"), empty);
    EXPECT_TRUE(empty.eq.empty());
    EXPECT_EQ(empty.nid, 0);
}

TEST_F(EquipmentDataManagerTest, SpendingAWornItemUpdatesItsWearer) {
    EquipItemData& weapon = *inventory.AddNewWeaponItem(1, Race::HUMAN);
    inventory.EquipItem(weapon, hero);
    ASSERT_GT(hero.GetBonusValueFromEquipItem(StatType::ATK_PERCENT), 0.0f);
    // The weapon is removed while still worn, without taking it off first, and the hero has to
    // lose its bonus in the same call.
    inventory.RemoveEquipmentItem(weapon.iv, EquipmentType::WEAPON);
    EXPECT_EQ(hero.GetBonusValueFromEquipItem(StatType::ATK_PERCENT), 0.0f);
    EXPECT_EQ(hero.GetEquippedWeapon(), nullptr);
}

}  // namespace
}  // namespace quintet::test
