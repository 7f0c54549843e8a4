/*
 * Checks the built-in catalogue of packs for sale: their order, ids, prices and contents.
 * LoadIAPPackage fills the list without an asset or a running engine, and SetUp calls it anew for
 * each test. The tests then find a pack by product id and inspect its items, whose i2 and i3
 * fields change meaning with the item kind.
 */
#include "data/PackCatalogue.h"

#include <gtest/gtest.h>

#include <set>

using namespace quintet;

namespace {

class PackCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { catalogue.LoadIAPPackage(); }
    PackCatalogue catalogue;
};

TEST_F(PackCatalogueTest, FortyUniquePacksInOrder) {
    ASSERT_EQ(catalogue.m_IAPPackages.size(), 40u);
    // A set drops duplicates, so a product id used twice would leave it with fewer than 40
    // entries.
    std::set<std::string> ids;
    for (const auto& pack : catalogue.m_IAPPackages) ids.insert(pack.productID);
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(catalogue.m_IAPPackages.front().productID, "boxpack1");
    // Checks at positions 0, 18, 33 and 39 pin the order: a pack added or moved in between shifts
    // at least one of them.
    EXPECT_EQ(catalogue.m_IAPPackages[18].productID, "warrior_human");
    EXPECT_EQ(catalogue.m_IAPPackages[33].productID, "priest_orc");
    EXPECT_EQ(catalogue.m_IAPPackages.back().productID, "premium_month");
}

TEST_F(PackCatalogueTest, LookupByProductId) {
    const IAPPackage* gems = catalogue.GetIAPPackageByProductID("gempack3");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->GetCurrentPrice(), "9.99$");
    EXPECT_EQ(gems->spriteName, "img-gem-pack-3");
    ASSERT_EQ(gems->m_ItemPackages.size(), 1u);
    EXPECT_EQ(gems->m_ItemPackages[0].item, Item::GEM);
    EXPECT_EQ(gems->m_ItemPackages[0].GetAmount(), BigNumber(1350));
    EXPECT_EQ(catalogue.GetIAPPackageByProductID("gempack9"), nullptr);
    // The match is case-sensitive, so the same id in capitals is unknown and gives null.
    EXPECT_EQ(catalogue.GetIAPPackageByProductID("GEMPACK3"), nullptr);
}

TEST_F(PackCatalogueTest, HeroPackContents) {
    const IAPPackage* pack = catalogue.GetIAPPackageByProductID("ranger_elf");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetCurrentPrice(), "19.99$");
    const auto contents = pack->GetItemPacks();
    ASSERT_EQ(contents.size(), 5u);
    EXPECT_EQ(contents[0].item, Item::HERO_PIECE);
    EXPECT_EQ(contents[0].i2, 3);
    // For a hero piece i3 holds the class, whereas for the equipment below it holds the race.
    EXPECT_EQ(contents[0].i3, static_cast<int>(Class::RANGER));
    EXPECT_EQ(contents[0].GetAmount(), BigNumber(50));
    const Item kinds[] = {Item::WEAPON_ITEM, Item::HELMET_ITEM, Item::ARMOR_ITEM, Item::BOOTS_ITEM};
    // The hero piece takes index 0, so the equipment sits one place further on: kinds[0], the
    // weapon, is contents[1], and the boots are contents[4]. All four share the id 104 and are
    // told apart by item alone.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(contents[i + 1].item, kinds[i]);
        EXPECT_EQ(contents[i + 1].i2, 104);
        EXPECT_EQ(contents[i + 1].i3, static_cast<int>(Race::ELF));
        EXPECT_EQ(contents[i + 1].GetAmount(), BigNumber(1));
    }
}

TEST_F(PackCatalogueTest, StarterAndEmptyPacks) {
    const IAPPackage* starter = catalogue.GetIAPPackageByProductID("starterpack2");
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(starter->m_ItemPackages.size(), 4u);
    EXPECT_EQ(starter->m_ItemPackages[3].item, Item::GOLD);
    EXPECT_EQ(starter->m_ItemPackages[3].GetAmount(), BigNumber(30000000));
    const IAPPackage* four = catalogue.GetIAPPackageByProductID("starterpack4");
    ASSERT_EQ(four->m_ItemPackages.size(), 5u);
    EXPECT_EQ(four->m_ItemPackages[4].i3, static_cast<int>(Race::HUMAN));

    // These packs are sold without items. An empty list therefore does not mean an unknown
    // product; for that the lookup itself gives null.
    for (const char* id : {"double", "premium_month"}) {
        const IAPPackage* pack = catalogue.GetIAPPackageByProductID(id);
        ASSERT_NE(pack, nullptr) << id;
        EXPECT_TRUE(pack->GetItemPacks().empty());
    }
    EXPECT_EQ(catalogue.GetIAPPackageByProductID("double")->GetCurrentPrice(), "9.99$");
}

TEST_F(PackCatalogueTest, ReturnedContentsAreACopy) {
    const IAPPackage* pack = catalogue.GetIAPPackageByProductID("boxpack1");
    auto contents = pack->GetItemPacks();
    // Changes a copied record and then empties the copied list. The catalogue must still say 10,
    // which shows that a copied record shares no amount with its source.
    contents[0].SetAmount(999);
    contents.clear();
    ASSERT_EQ(pack->m_ItemPackages.size(), 1u);
    EXPECT_EQ(pack->m_ItemPackages[0].GetAmount(), BigNumber(10));
}

} // namespace
