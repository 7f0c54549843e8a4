/*
 * Answers requests for pictures and colours from lists the scene fills in. General, bullet, enemy
 * and hero skill sprites are found by name in maps that InitSprite builds, so it must run before
 * they are asked for. The other lookups search their lists directly on each call and need no
 * preparation. A request that finds nothing gives an empty sprite or white rather than an error,
 * so callers can test the sprite they get.
 */
#include "core/SpriteManager.h"

#include <algorithm>
#include <cstdio>

#include "host/object/GameObject.h"

namespace quintet {

namespace {

// Must be the name of a sprite in m_BulletSprites, otherwise the fallback gives an empty sprite
// too.
constexpr std::string_view kBulletFallback = "bullet_001";

// Finds the first record whose given field equals key; the field is passed as a member pointer, so
// one search serves every record type. The result points into the vector and is valid only until
// that vector changes.
template <class Record, class Key, class Field>
const Record* FindRecord(const std::vector<Record>& records, Key key, Field field) {
    auto it = std::find_if(records.begin(), records.end(),
                           [&](const Record& r) { return r.*field == key; });
    return it == records.end() ? nullptr : &*it;
}

}  // namespace

void SpriteManager::AwakeSingleton() { host::DontDestroyOnLoad(gameObject()); }

// Empty entries are left out, so a sprite found in the map is never an empty one.
SpriteManager::SpriteMap SpriteManager::BuildMap(const std::vector<host::Sprite>& sprites) {
    SpriteMap map;
    for (const host::Sprite& sprite : sprites) {
        if (sprite.IsNone()) continue;
        map.try_emplace(sprite.name(), sprite);  // a repeated name keeps the first
    }
    return map;
}

// A name that is not in the map gives an empty sprite, which tests as false; GetBulletSprite
// depends on that.
host::Sprite SpriteManager::Lookup(const SpriteMap& map, std::string_view name) {
    auto it = map.find(std::string(name));
    return it == map.end() ? host::Sprite{} : it->second;
}

// Searches the list itself, so it also sees sprites added after InitSprite. Empty entries are
// passed over before their name is read.
host::Sprite SpriteManager::FindByName(const std::vector<host::Sprite>& sprites, std::string_view name) {
    auto it = std::find_if(sprites.begin(), sprites.end(),
                           [&](const host::Sprite& s) { return !s.IsNone() && s.name() == name; });
    return it == sprites.end() ? host::Sprite{} : *it;
}

// Each map is replaced as a whole, so after changing a list this can be called again. Until then
// the maps keep the old contents.
void SpriteManager::InitSprite() {
    m_SpriteDic = BuildMap(m_Sprites);
    m_BulletSpriteDic = BuildMap(m_BulletSprites);
    m_EnemySpriteDic = BuildMap(m_EnemySprites);
    m_HeroSkillSpriteDic = BuildMap(m_HeroSkillSprites);
}

host::Sprite SpriteManager::GetSprite(std::string_view name) const { return Lookup(m_SpriteDic, name); }

host::Sprite SpriteManager::GetBulletSprite(std::string_view name) const {
    host::Sprite sprite = Lookup(m_BulletSpriteDic, name);
    // An unknown bullet still gets a visible picture this way; the other lookups by name have no
    // such substitute.
    return sprite ? sprite : Lookup(m_BulletSpriteDic, kBulletFallback);
}

host::Sprite SpriteManager::GetEnemyIconSprite(std::string_view name) const {
    return Lookup(m_EnemySpriteDic, name);
}

host::Sprite SpriteManager::GetHeroSkillSprite(std::string_view name) const {
    return Lookup(m_HeroSkillSpriteDic, name);
}

host::Sprite SpriteManager::GetItemSprite(Item item) const {
    const ItemSprite* r = FindRecord(m_ItemSprites, item, &ItemSprite::item);
    return r ? r->sprite : host::Sprite{};
}

host::Sprite SpriteManager::GetStatSprite(StatType stat) const {
    const StatSprite* r = FindRecord(m_StatSprites, stat, &StatSprite::stat);
    return r ? r->sprite : host::Sprite{};
}

// The key field of BuffSprite is called stat, although it is compared with a BuffType here.
host::Sprite SpriteManager::GetBuffMiniSprite(BuffType buff) const {
    const BuffSprite* r = FindRecord(m_BuffMiniSprites, buff, &BuffSprite::stat);
    return r ? r->sprite : host::Sprite{};
}

host::Sprite SpriteManager::GetClassSprite(Class classType) const {
    const ClassSprite* r = FindRecord(m_ClassSprites, classType, &ClassSprite::classType);
    return r ? r->sprite : host::Sprite{};
}

// The same record type as GetClassSprite but a separate list, so a class needs an entry in both.
host::Sprite SpriteManager::GetMiniClassSprite(Class classType) const {
    const ClassSprite* r = FindRecord(m_MiniClassSprites, classType, &ClassSprite::classType);
    return r ? r->sprite : host::Sprite{};
}

host::Sprite SpriteManager::GetRaceSprite(Race race) const {
    const RaceIconSprite* r = FindRecord(m_RaceSprites, race, &RaceIconSprite::race);
    return r ? r->sprite : host::Sprite{};
}

// White is the default of the record's colour too, so an unlisted race and one whose colour was
// left alone look the same.
host::Color SpriteManager::GetRaceColor(Race race) const {
    const RaceIconSprite* r = FindRecord(m_RaceSprites, race, &RaceIconSprite::race);
    return r ? r->color : host::Color::White();
}

// Each class has its own list, chosen first. A class outside these four returns an empty sprite
// before any search, which also keeps list from being used while null.
host::Sprite SpriteManager::GetHeroSprite(int cid, Class classType) const {
    const std::vector<HeroIconSprite>* list = nullptr;
    switch (classType) {
        case Class::WARRIOR: list = &m_WarriorHeroIconSprites; break;
        case Class::RANGER: list = &m_RangerHeroIconSprites; break;
        case Class::MAGE: list = &m_MageHeroIconSprites; break;
        case Class::PRIEST: list = &m_PriestHeroIconSprites; break;
        default: return {};
    }
    auto it = std::find_if(list->begin(), list->end(), [&](const HeroIconSprite& r) {
        // The class is compared as well, so a record placed in the wrong class's list is not
        // returned for a hero with the same id.
        return r.id == cid && r.classType == classType;
    });
    return it == list->end() ? host::Sprite{} : it->sprite;
}

// One record serves the frame, both backgrounds and the colour. The callers below copy the field
// they want at once and do not keep the pointer.
const RaritySprite* SpriteManager::FindRarity(Rarity rarity) const {
    return FindRecord(m_RaritySprites, rarity, &RaritySprite::rarity);
}

host::Sprite SpriteManager::GetBorderSprite(Rarity rarity) const {
    const RaritySprite* r = FindRarity(rarity);
    return r ? r->borderSprite : host::Sprite{};
}

host::Sprite SpriteManager::GetHeroCenterSprite(Rarity rarity) const {
    const RaritySprite* r = FindRarity(rarity);
    return r ? r->centerHeroSprite : host::Sprite{};
}

host::Sprite SpriteManager::GetItemCenterSprite(Rarity rarity) const {
    const RaritySprite* r = FindRarity(rarity);
    return r ? r->centerItemSprite : host::Sprite{};
}

host::Color SpriteManager::GetRarityColor(Rarity rarity) const {
    const RaritySprite* r = FindRarity(rarity);
    return r ? r->rarityColor : host::Color::White();
}

// Pads to at least two digits: 7 gives "ico-stone-07", 12 gives "ico-stone-12" and 123 stays
// "ico-stone-123". The buffer has room for any 32-bit value with its sign. The result must match
// the names in m_StoneSprites exactly.
std::string SpriteManager::StoneSpriteName(int id) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", id);
    return std::string("ico-stone-") + digits;
}

host::Sprite SpriteManager::GetStoneSprite(int id) const { return GetStoneSprite(StoneSpriteName(id)); }

host::Sprite SpriteManager::GetStoneSprite(std::string_view name) const {
    return FindByName(m_StoneSprites, name);
}

// Joins a class part and a type part: WARRIOR with HELMET gives "item-warrior-helmet-1". A value
// outside the listed cases adds nothing, so an unlisted class with HELMET gives "item-helmet-1". A
// new class or type needs its case here as well as its pictures.
std::string SpriteManager::EquipmentItemSpriteName(Class classType, EquipmentType et) {
    std::string name = "item-";
    switch (classType) {
        case Class::WARRIOR: name += "warrior-"; break;
        case Class::RANGER: name += "ranger-"; break;
        case Class::MAGE: name += "mage-"; break;
        case Class::PRIEST: name += "priest-"; break;
        default: break;
    }
    switch (et) {
        case EquipmentType::HELMET: name += "helmet-1"; break;
        case EquipmentType::ARMOR: name += "armor-1"; break;
        case EquipmentType::BOOTS: name += "boost-1"; break;  // the shipped pictures are spelled so
        case EquipmentType::WEAPON: name += "weapon-1"; break;
        default: break;
    }
    return name;
}

// The name is built and searched for on each call, and it must match the picture's name letter for
// letter, including the spelling used for boots.
host::Sprite SpriteManager::GetEquipmentItemSprite(Class classType, EquipmentType et) const {
    return FindByName(m_EquipmentItemSprites, EquipmentItemSpriteName(classType, et));
}

}  // namespace quintet
