#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/BuffSprite.h"
#include "core/ClassSprite.h"
#include "core/Enums.h"
#include "core/HeroIconSprite.h"
#include "core/ItemSprite.h"
#include "core/RaceIconSprite.h"
#include "core/RaritySprite.h"
#include "core/StatSprite.h"
#include "host/math/Color.h"
#include "host/media/Sprite.h"
#include "host/object/Singleton.h"

namespace quintet {

// Every picture that code picks at run time, with the naming rules by which
// code finds them. The lists are scene data; InitSprite builds the name maps
// once when the game starts. Lookups give a none sprite (or white) on a miss.
// The instance is the one created last.
class SpriteManager : public host::Singleton<SpriteManager, host::SingletonRule::KeepLatest> {
public:
    void InitSprite();

    host::Sprite GetSprite(std::string_view name) const;
    host::Sprite GetBulletSprite(std::string_view name) const;
    host::Sprite GetEnemyIconSprite(std::string_view name) const;
    host::Sprite GetHeroSkillSprite(std::string_view name) const;

    host::Sprite GetItemSprite(Item item) const;
    host::Sprite GetStatSprite(StatType stat) const;
    host::Sprite GetBuffMiniSprite(BuffType buff) const;
    host::Sprite GetClassSprite(Class classType) const;
    host::Sprite GetMiniClassSprite(Class classType) const;
    host::Sprite GetRaceSprite(Race race) const;
    host::Color GetRaceColor(Race race) const;
    host::Sprite GetHeroSprite(int cid, Class classType) const;

    host::Sprite GetBorderSprite(Rarity rarity) const;
    host::Sprite GetHeroCenterSprite(Rarity rarity) const;
    host::Sprite GetItemCenterSprite(Rarity rarity) const;
    host::Color GetRarityColor(Rarity rarity) const;

    host::Sprite GetStoneSprite(int id) const;
    host::Sprite GetStoneSprite(std::string_view name) const;

    // Every item of one class and slot shares one picture, so the item itself
    // plays no part; the first argument is accepted for the callers' sake.
    template <class EquipmentConfig>
    host::Sprite GetEquipmentItemSprite(const EquipmentConfig&, Class classType, EquipmentType et) const {
        return GetEquipmentItemSprite(classType, et);
    }
    host::Sprite GetEquipmentItemSprite(Class classType, EquipmentType et) const;

    static std::string StoneSpriteName(int id);
    static std::string EquipmentItemSpriteName(Class classType, EquipmentType et);

    // Scene data.
    std::vector<host::Sprite> m_Sprites;
    std::vector<host::Sprite> m_BulletSprites;
    std::vector<host::Sprite> m_EnemySprites;
    std::vector<host::Sprite> m_HeroSkillSprites;
    std::vector<host::Sprite> m_StoneSprites;
    std::vector<host::Sprite> m_EquipmentItemSprites;

    std::vector<ItemSprite> m_ItemSprites;
    std::vector<StatSprite> m_StatSprites;
    std::vector<BuffSprite> m_BuffMiniSprites;
    std::vector<ClassSprite> m_ClassSprites;
    std::vector<ClassSprite> m_MiniClassSprites;
    std::vector<RaceIconSprite> m_RaceSprites;
    std::vector<HeroIconSprite> m_WarriorHeroIconSprites;
    std::vector<HeroIconSprite> m_RangerHeroIconSprites;
    std::vector<HeroIconSprite> m_MageHeroIconSprites;
    std::vector<HeroIconSprite> m_PriestHeroIconSprites;
    std::vector<RaritySprite> m_RaritySprites;

    host::Sprite m_GoldSprite;
    host::Sprite m_GemSprite;

protected:
    void AwakeSingleton() override;

private:
    using SpriteMap = std::unordered_map<std::string, host::Sprite>;

    static SpriteMap BuildMap(const std::vector<host::Sprite>& sprites);
    static host::Sprite Lookup(const SpriteMap& map, std::string_view name);
    static host::Sprite FindByName(const std::vector<host::Sprite>& sprites, std::string_view name);
    const RaritySprite* FindRarity(Rarity rarity) const;

    SpriteMap m_SpriteDic;
    SpriteMap m_BulletSpriteDic;
    SpriteMap m_EnemySpriteDic;
    SpriteMap m_HeroSkillSpriteDic;
};

}  // namespace quintet
