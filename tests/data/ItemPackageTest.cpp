/*
 * Pins how an ItemPackage holds its amount in two forms: the text am, which goes into the save,
 * and the number that GetAmount gives. The tests make records by constructor, by init call and
 * from JSON through FromSave, then compare the two forms. The order of calls matters: once the
 * number has been read, a change to am stays unseen until reload.
 */
#include "data/ItemPackage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/log/LogCapture.h"

using namespace quintet;

namespace {

// Text that is not JSON throws at the parse, before there is an ItemPackage; a wrong field type
// throws later, in the conversion.
ItemPackage FromSave(const std::string& text) {
    return nlohmann::json::parse(text).get<ItemPackage>();
}

TEST(ItemPackageTest, DefaultIsUnreadGoldOfNothing) {
    ItemPackage package;
    EXPECT_EQ(package.item, Item::GOLD);
    EXPECT_FALSE(package.am.has_value());
    EXPECT_EQ(package.k, 1);
    EXPECT_EQ(package.i2, 0);
    EXPECT_EQ(package.i3, 0);
    EXPECT_EQ(package.GetAmount(), BigNumber(0));
}

TEST(ItemPackageTest, SaveAndLoadKeepsTheAmount) {
    const ItemPackage gold(Item::GOLD, 1500);
    EXPECT_EQ(gold.am, "1.5K");
    // An ordered_json keeps the order in which fields were written. The plain json type sorts its
    // keys, so the dump would start with am and the comparison would fail.
    const nlohmann::ordered_json saved = gold;
    EXPECT_EQ(saved.dump(), R"({"item":0,"am":"1.5K","k":1,"i2":0,"i3":0})") << "in declaration order";

    const ItemPackage loaded = FromSave(saved.dump());
    EXPECT_EQ(loaded.GetAmount().ToInt(), 1500);
    EXPECT_EQ(loaded.k, 1);
}

TEST(ItemPackageTest, InitEquipmentPicksTheKindByType) {
    ItemPackage weapon;
    weapon.initEquipment(7, EquipmentType::WEAPON, Race::ELF, 1);
    EXPECT_EQ(weapon.item, Item::WEAPON_ITEM);
    EXPECT_EQ(weapon.i2, 7);
    // The race is stored in i3 as its number, 3 for ELF, while the id goes to i2.
    EXPECT_EQ(weapon.i3, 3);
    EXPECT_EQ(weapon.GetAmount(), BigNumber(1));

    const std::pair<EquipmentType, Item> kinds[] = {{EquipmentType::HELMET, Item::HELMET_ITEM},
                                                    {EquipmentType::ARMOR, Item::ARMOR_ITEM},
                                                    {EquipmentType::BOOTS, Item::BOOTS_ITEM}};
    for (const auto& [type, kind] : kinds) {
        ItemPackage package;
        package.initEquipment(2, type, Race::ORC, 1);
        EXPECT_EQ(package.item, kind);
    }

    // NONE matches no equipment kind, so item keeps its STONE, yet the id is still written to i2.
    ItemPackage untyped(Item::STONE, 0);
    untyped.initEquipment(7, EquipmentType::NONE, Race::ELF, 1);
    EXPECT_EQ(untyped.item, Item::STONE);
    EXPECT_EQ(untyped.i2, 7);
}

TEST(ItemPackageTest, InitHeroPiece) {
    ItemPackage piece;
    piece.initHeroPiece(3, Class::MAGE, 20);
    EXPECT_EQ(piece.item, Item::HERO_PIECE);
    EXPECT_EQ(piece.i2, 3);
    EXPECT_EQ(piece.i3, 3);
    EXPECT_EQ(piece.GetAmount(), BigNumber(20));
    EXPECT_EQ(piece.am, "20");
}

TEST(ItemPackageTest, ReloadRereadsTheSavedText) {
    ItemPackage package(Item::ESSENCE, 10);
    EXPECT_EQ(package.GetAmount(), BigNumber(10));
    package.am = "2M";
    EXPECT_EQ(package.GetAmount(), BigNumber(10));  // already read
    package.reload();
    // BigNumber(2, 2) is 2 × 1000², the 2M written above.
    EXPECT_EQ(package.GetAmount(), BigNumber(2, 2));
}

TEST(ItemPackageTest, AddAmountOnALoadedRecordReadsTheSavedAmountFirst) {
    // The saved text must be read before the sum: 1K + 500 is 1.5 × 1000. Starting from zero would
    // lose the saved thousand and give 500.
    ItemPackage loaded = FromSave(R"({"item":21,"am":"1K"})");
    loaded.AddAmount(BigNumber(500));
    EXPECT_EQ(loaded.GetAmount(), BigNumber(1.5, 1));
    EXPECT_EQ(loaded.am, "1.5K");

    // An absent, null or empty am counts as zero, so adding 7 gives 7.
    for (const char* text : {R"({"item":0})", R"({"item":0,"am":null})", R"({"item":0,"am":""})"}) {
        ItemPackage empty = FromSave(text);
        empty.AddAmount(BigNumber(7));
        EXPECT_EQ(empty.GetAmount(), BigNumber(7)) << text;
    }
}

TEST(ItemPackageTest, BrokenSavedAmountReadsAsZeroWithAnError) {
    host::LogCapture log;
    for (const char* text : {R"({"am":"lots"})", R"({"am":"-5"})"}) {
        const ItemPackage broken = FromSave(text);
        EXPECT_EQ(broken.GetAmount(), BigNumber(0)) << text;
    }
    EXPECT_TRUE(log.Contains("\"lots\"", host::LogLevel::Error));
    EXPECT_TRUE(log.Contains("\"-5\"", host::LogLevel::Error));
}

TEST(ItemPackageTest, WrongFieldTypeFailsWithoutTouchingTheTarget) {
    ItemPackage target(Item::GEM, 5);
    // The telling field is am: it is valid and differs from the target's 5, so it would read 9 if
    // fields were written to the target before k failed.
    EXPECT_THROW(nlohmann::json::parse(R"({"item":1,"am":"9","k":"two"})").get_to(target),
                 nlohmann::json::type_error);
    EXPECT_EQ(target.item, Item::GEM);
    EXPECT_EQ(target.am, "5");
    EXPECT_EQ(target.k, 1);
}

}  // namespace
