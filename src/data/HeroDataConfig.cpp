/*
 * Fills one hero record and derives its health, attack and names. The plain fields, skills, weapon
 * ids and weapon table are set by separate calls, and the attack figures need the last two. Skills
 * are resolved to pointers once at load, whereas weapons stay ids that are looked up in the table
 * of the hero's class on each call.
 */
#include "data/HeroDataConfig.h"

#include "data/HeroTables.h"
#include "data/SkillTables.h"
#include "data/WeaponTables.h"
#include "host/log/Log.h"

namespace quintet {

void HeroDataConfig::Init(int heroId, Race heroRace, Class heroClass, Platform heroPlatform, int healthPoint,
                          float increase) {
    id = heroId;
    race = heroRace;
    classType = heroClass;
    platform = heroPlatform;
    baseHealthPoint = healthPoint;
    increaseHP = increase;
}

// A failed lookup is stored too, because the index in heroSkills is the slot number; skipping it
// would shift the later skills.
void HeroDataConfig::InitSkills(const std::vector<int>& skillIds, const SkillTables& skills) {
    heroSkills.clear();
    for (const int skillId : skillIds) {
        heroSkills.push_back(skills.GetHeroSkillDataConfig(skillId));
    }
}

// Without a weapon table every id counts as missing and is logged, so the result can be shorter
// than `weapons` and its indexes need not match.
std::vector<const WeaponDataConfig*> HeroDataConfig::GetWeaponDataConfigs() const {
    std::vector<const WeaponDataConfig*> configs;
    for (const int weaponId : weapons) {
        const WeaponDataConfig* weapon =
            m_Weapons != nullptr ? m_Weapons->GetWeaponConfigData(weaponId, classType) : nullptr;
        if (weapon == nullptr) {
            host::Log::Error("Hero " + GetPrefabName() + " names weapon " + std::to_string(weaponId) +
                             ", which its class's weapon table lacks");
            continue;
        }
        configs.push_back(weapon);
    }
    return configs;
}

// Only the first id is tried: if it does not resolve, the second weapon does not take its place,
// and attack and speed read as 0.
const WeaponDataConfig* HeroDataConfig::MainWeapon() const {
    if (weapons.empty() || m_Weapons == nullptr) {
        return nullptr;
    }
    return m_Weapons->GetWeaponConfigData(weapons.front(), classType);
}

// Growth compounds and includes level 1 itself: a base of 100 gives 112 at level 1 and about
// 125.44 at level 2, both at 12 percent. Level 0 or below returns the base.
BigNumber HeroDataConfig::GetMaxHP(int level) const {
    BigNumber hp(baseHealthPoint);
    for (int i = 1; i <= level; ++i) {
        const float rate = HeroTables::GetHeroBonusHPPer(i) / 100.0f;
        hp = hp + hp * BigNumber(rate);
    }
    return hp;
}

// Linear, unlike GetMaxHP: base 100 with an increase of 12 gives 136 at level 3.
BigNumber HeroDataConfig::GetMaxHP2(int level) const {
    return BigNumber(baseHealthPoint) + BigNumber(increaseHP) * BigNumber(level);
}

float HeroDataConfig::GetBaseAttack(int level, int rank) const {
    const WeaponDataConfig* weapon = MainWeapon();
    return weapon != nullptr ? weapon->GetBaseAttack(level, rank) : 0.0f;
}

float HeroDataConfig::GetAttackSpeed(int level) const {
    const WeaponDataConfig* weapon = MainWeapon();
    return weapon != nullptr ? weapon->GetAttackSpeed(level) : 0.0f;
}

std::string HeroDataConfig::GetPrefabName() const {
    const char* prefix = "";
    switch (classType) {
    case Class::WARRIOR:
        prefix = "Warrior_";
        break;
    case Class::RANGER:
        prefix = "Ranger_";
        break;
    case Class::MAGE:
        prefix = "Mage_";
        break;
    case Class::PRIEST:
        prefix = "Priest_";
        break;
    default:
        break;
    }
    return prefix + std::to_string(id);
}

// Fixed upper-case words, independent of the chosen language.
std::string HeroDataConfig::GetHeroRaceName() const {
    switch (race) {
    case Race::HUMAN:
        return "HUMAN";
    case Race::DEMON:
        return "DEMON";
    case Race::ELF:
        return "ELF";
    case Race::ORC:
        return "ORC";
    default:
        return "";
    }
}

}  // namespace quintet
