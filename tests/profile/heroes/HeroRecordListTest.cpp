/*
 * Checks that a hero list holds one record per pair of id and class, both when heroes are added in
 * code and when a save is read. Added records must keep their address while the list grows, and
 * the list also answers ownership questions for the hero table through a seam. With saved data,
 * parsing comes first and Load then links the records to an inventory that was itself loaded
 * before.
 */
#include "profile/heroes/HeroRecordList.h"

#include "profile/faces/ProfileFixture.h"
#include "host/engine/Seam.h"
#include "host/log/LogCapture.h"
#include "profile/heroes/EquipmentDataManager.h"

#include <nlohmann/json.hpp>

namespace quintet::test {
namespace {

using HeroRecordListTest = ProfileTest;

TEST_F(HeroRecordListTest, RecordsKeepTheirIdentityWhileTheListGrows) {
    HeroRecordList heroes;
    HeroProfileData& first = heroes.AddHero(1, Class::WARRIOR);
    // Id 1 comes up again as a mage, which must be a new record beside the warrior: 1 + 40 gives
    // the 41 owned heroes below.
    for (int id = 1; id <= 40; ++id) heroes.AddHero(id, Class::MAGE);
    EXPECT_EQ(&heroes.AddHero(1, Class::WARRIOR), &first) << "one record per hero";
    EXPECT_EQ(heroes.GetHeroProfile(1, Class::WARRIOR), &first);
    EXPECT_EQ(heroes.GetHeroProfile(1, Class::RANGER), nullptr);
    EXPECT_EQ(heroes.GetClassHeroes(Class::MAGE).size(), 40u);

    const OwnedHeroes& owned = heroes;
    EXPECT_EQ(owned.OwnedCount(), 41);
    EXPECT_TRUE(owned.IsOwned(7, Class::MAGE));
    EXPECT_FALSE(owned.IsOwned(7, Class::PRIEST));
    auto registration = host::Seam<OwnedHeroes>::Register(heroes);
    EXPECT_EQ(data->GetRandomNewHero(), data->GetHeroDataConfig(2, Class::WARRIOR))
        << "the table's random picks see the records";
}

TEST_F(HeroRecordListTest, LoadLinksFilesAndDropsASecondRecordOfOneHero) {
    EquipmentDataManager inventory;
    from_json(nlohmann::json::parse(R"({"eq":[{"iv":1,"id":1,"et":3,"rc":1}],"nid":1})"), inventory);
    inventory.Load();

    HeroRecordList heroes;
    // The second entry repeats hero 1 of class 1 with another lv, so two of the three entries
    // survive. The first gives no lv and a one-element sk, which ends up with five elements.
    from_json(nlohmann::json::parse(R"([{"cid":1,"clt":1,"rk":2,"ul":1,"iw":1,"sk":[1]},
                                        {"cid":1,"clt":1,"lv":50},{"cid":2,"clt":1}])"),
              heroes);
    host::LogCapture log;
    heroes.Load({&inventory, nullptr, nullptr});
    EXPECT_TRUE(log.Contains("second record of hero 1"));
    ASSERT_EQ(heroes.scpd.size(), 2u);
    HeroProfileData& hero = *heroes.GetHeroProfile(1, Class::WARRIOR);
    EXPECT_EQ(hero.lv, 1) << "the first record is the one kept";
    EXPECT_EQ(hero.sk.size(), 5u);
    EXPECT_EQ(inventory.GetWeapon(1)->GetOwner(), &hero) << "loading marks the worn items";
    EXPECT_EQ(nlohmann::ordered_json(heroes).size(), 2u);
}

}  // namespace
}  // namespace quintet::test
