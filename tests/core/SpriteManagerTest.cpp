/*
 * Fills the sprite lists of a SpriteManager by hand and checks what its lookups return, both for
 * known keys and for missing ones. Some lists are read through name maps that InitSprite builds,
 * so those tests call it after assigning the lists and before looking anything up. Other lookups
 * search records by enum value or by a name composed from an id, or from a class and a slot. A
 * failed sprite lookup gives a none sprite and a failed colour lookup gives white, so callers get
 * a value either way.
 */
#include "core/SpriteManager.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"

using namespace quintet;

namespace {

host::Sprite S(const char* name) { return host::Sprite(name); }

class SpriteManagerTest : public ::testing::Test {
protected:
    // The reference is bound to a component created here, which needs a running engine. Members
    // are initialised in declaration order, so the engine has to stay declared above the
    // reference.
    SpriteManagerTest() : sprites(host::GameObject::Create("SpriteManager").AddComponent<SpriteManager>()) {}

    host::Engine engine;
    SpriteManager& sprites;
};

// The list holds an unset sprite and a repeated name, and InitSprite must cope with both. The last
// check asks the hero skill list for an enemy's name and gets none, so a name found in one list
// does not leak into another.
TEST_F(SpriteManagerTest, NameMapsSkipEmptyEntriesAndKeepEachListApart) {
    sprites.m_Sprites = {host::Sprite{}, S("ico-gold"), S("ico-gem"), S("ico-gold")};
    sprites.m_EnemySprites = {S("Enemy_Orc")};
    sprites.m_HeroSkillSprites = {S("skill_1")};
    sprites.InitSprite();

    EXPECT_EQ(sprites.GetSprite("ico-gold").name(), "ico-gold");
    EXPECT_EQ(sprites.GetSprite("ico-gem").name(), "ico-gem");
    EXPECT_TRUE(sprites.GetSprite("").IsNone());
    EXPECT_TRUE(sprites.GetSprite("ico-none").IsNone());
    EXPECT_EQ(sprites.GetEnemyIconSprite("Enemy_Orc").name(), "Enemy_Orc");
    EXPECT_EQ(sprites.GetHeroSkillSprite("skill_1").name(), "skill_1");
    EXPECT_TRUE(sprites.GetHeroSkillSprite("Enemy_Orc").IsNone());
}

TEST_F(SpriteManagerTest, BulletFallsBackToBullet001) {
    sprites.m_BulletSprites = {S("bullet_007"), S("bullet_001")};
    sprites.InitSprite();
    EXPECT_EQ(sprites.GetBulletSprite("bullet_007").name(), "bullet_007");
    // An unknown bullet name gets bullet_001, found by its name and not by its place, as it stands
    // second in the list.
    EXPECT_EQ(sprites.GetBulletSprite("arrow").name(), "bullet_001");

    // Calling InitSprite again rebuilds the map from the new list. If the old entries stayed,
    // bullet_001 would still be found here instead of none.
    sprites.m_BulletSprites = {S("bullet_007")};
    sprites.InitSprite();
    EXPECT_TRUE(sprites.GetBulletSprite("arrow").IsNone());
}

// The number is padded to at least two digits and is not cut: 5 becomes 05, while 100 stays 100.
// The id lookup finds the same sprite as its composed name, so sprites must follow this pattern to
// be found by id.
TEST_F(SpriteManagerTest, StoneNamesHaveAtLeastTwoDigits) {
    const std::pair<int, const char*> cases[] = {
        {5, "ico-stone-05"}, {7, "ico-stone-07"}, {12, "ico-stone-12"}, {100, "ico-stone-100"}, {0, "ico-stone-00"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(SpriteManager::StoneSpriteName(id), name) << id;

    sprites.m_StoneSprites = {S("ico-stone-05"), S("ico-stone-12")};
    EXPECT_EQ(sprites.GetStoneSprite(5).name(), "ico-stone-05");
    EXPECT_EQ(sprites.GetStoneSprite("ico-stone-12").name(), "ico-stone-12");
    EXPECT_TRUE(sprites.GetStoneSprite(6).IsNone());
}

// The name is built from a class part and a slot part. Class::NONE drops the class part, giving
// item-weapon-1, while EquipmentType::NONE leaves the name ending after the class, as in
// item-ranger-. The slot text for BOOTS is boost, and the sprite's name has to match it.
TEST_F(SpriteManagerTest, EquipmentNamesJoinClassAndSlot) {
    struct Case {
        Class classType;
        EquipmentType slot;
        const char* name;
    };
    const Case cases[] = {
        {Class::WARRIOR, EquipmentType::HELMET, "item-warrior-helmet-1"},
        {Class::RANGER, EquipmentType::BOOTS, "item-ranger-boost-1"},
        {Class::MAGE, EquipmentType::ARMOR, "item-mage-armor-1"},
        {Class::PRIEST, EquipmentType::WEAPON, "item-priest-weapon-1"},
        {Class::NONE, EquipmentType::WEAPON, "item-weapon-1"},
        {Class::RANGER, EquipmentType::NONE, "item-ranger-"},
    };
    for (const Case& c : cases) EXPECT_EQ(SpriteManager::EquipmentItemSpriteName(c.classType, c.slot), c.name);

    sprites.m_EquipmentItemSprites = {S("item-ranger-boost-1")};
    // An unrelated local type is accepted as the item, and the sprite found is the one that the
    // class and slot name.
    struct AnyItem {};
    EXPECT_EQ(sprites.GetEquipmentItemSprite(AnyItem{}, Class::RANGER, EquipmentType::BOOTS).name(), "item-ranger-boost-1");
    EXPECT_TRUE(sprites.GetEquipmentItemSprite(Class::MAGE, EquipmentType::BOOTS).IsNone());
}

// Two records share Race::ELF, and the first one supplies both the sprite and the colour, so list
// order decides between duplicates. The records are filled by position; for a rarity that means
// border, hero centre, item centre and then colour.
TEST_F(SpriteManagerTest, KeyedRecordsFirstOfTwoWinsAndColoursDefaultToWhite) {
    const host::Color red{1, 0, 0, 1};
    sprites.m_RaceSprites = {{Race::ELF, S("race-elf"), red}, {Race::ELF, S("race-elf-2"), {}}};
    sprites.m_ItemSprites = {{Item::GEM, S("ico-gem")}};
    sprites.m_StatSprites = {{StatType::CRIT, S("stat-crit")}};
    sprites.m_BuffMiniSprites = {{BuffType::STUN, S("buff-stun")}};
    sprites.m_ClassSprites = {{Class::MAGE, S("class-mage"), red}};
    sprites.m_MiniClassSprites = {{Class::MAGE, S("class-mage-mini"), red}};
    sprites.m_RaritySprites = {{Rarity::EPIC, S("border-epic"), S("hero-epic"), S("item-epic"), red}};

    EXPECT_EQ(sprites.GetRaceSprite(Race::ELF).name(), "race-elf");
    EXPECT_EQ(sprites.GetRaceColor(Race::ELF), red);
    EXPECT_EQ(sprites.GetRaceColor(Race::ORC), host::Color::White());
    EXPECT_EQ(sprites.GetItemSprite(Item::GEM).name(), "ico-gem");
    EXPECT_TRUE(sprites.GetItemSprite(Item::GOLD).IsNone());
    EXPECT_EQ(sprites.GetStatSprite(StatType::CRIT).name(), "stat-crit");
    EXPECT_EQ(sprites.GetBuffMiniSprite(BuffType::STUN).name(), "buff-stun");
    EXPECT_EQ(sprites.GetClassSprite(Class::MAGE).name(), "class-mage");
    EXPECT_EQ(sprites.GetMiniClassSprite(Class::MAGE).name(), "class-mage-mini");
    EXPECT_EQ(sprites.GetBorderSprite(Rarity::EPIC).name(), "border-epic");
    EXPECT_EQ(sprites.GetHeroCenterSprite(Rarity::EPIC).name(), "hero-epic");
    EXPECT_EQ(sprites.GetItemCenterSprite(Rarity::EPIC).name(), "item-epic");
    EXPECT_EQ(sprites.GetRarityColor(Rarity::EPIC), red);
    EXPECT_EQ(sprites.GetRarityColor(Rarity::LEGEND), host::Color::White());
    EXPECT_TRUE(sprites.GetBorderSprite(Rarity::COMMON).IsNone());
}

// The class selects the list, and then both id and class of a record must match. Id 3 exists for a
// mage and a warrior, and the class tells them apart. Id 4 sits in the mage list with class
// RANGER, so asking for mage 4 gives none, as does Class::NONE.
TEST_F(SpriteManagerTest, HeroPortraitNeedsIdAndClassInThatClassList) {
    sprites.m_MageHeroIconSprites = {{3, Class::MAGE, S("hero-mage-3")}, {4, Class::RANGER, S("misfiled")}};
    sprites.m_WarriorHeroIconSprites = {{3, Class::WARRIOR, S("hero-warrior-3")}};
    EXPECT_EQ(sprites.GetHeroSprite(3, Class::MAGE).name(), "hero-mage-3");
    EXPECT_EQ(sprites.GetHeroSprite(3, Class::WARRIOR).name(), "hero-warrior-3");
    EXPECT_TRUE(sprites.GetHeroSprite(4, Class::MAGE).IsNone());
    EXPECT_TRUE(sprites.GetHeroSprite(3, Class::NONE).IsNone());
}

// The newer component takes over Instance() without its object being destroyed. Once the engine's
// block ends, the pointer reads null, so a later engine does not see a manager from an earlier
// one.
TEST(SpriteManagerLifeTest, LatestInstanceWinsAndNoneSurvivesTheEngine) {
    {
        host::Engine engine;
        host::GameObject::Create("a").AddComponent<SpriteManager>();
        host::GameObject& second = host::GameObject::Create("b");
        SpriteManager& later = second.AddComponent<SpriteManager>();
        EXPECT_EQ(SpriteManager::Instance(), &later);
        EXPECT_FALSE(second.IsDestroyed());
    }
    host::Engine next;
    EXPECT_EQ(SpriteManager::Instance(), nullptr);
}

}  // namespace
