#pragma once

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "data/HeroSkillDataConfig.h"
#include "data/Platform.h"
#include "data/WeaponDataConfig.h"

#include <string>
#include <vector>

namespace quintet {

class SkillTables;
class WeaponTables;

// One hero of a class table. A hero is known by its id together with its class; ids
// restart at 1 in each class. Shared and read-only once loaded.
class HeroDataConfig {
public:
    int id = 0;
    Class classType = Class::NONE;
    Race race = Race::NONE;
    Platform platform = Platform::GROUND;
    int baseHealthPoint = 0;
    float increaseHP = 0.0f;
    std::vector<int> weapons; // ids in the class's weapon table; the first is the main weapon
    // In slot order; an id without a hero skill leaves a nullptr in its slot.
    std::vector<const HeroSkillDataConfig*> heroSkills;
    std::string name;

    void Init(int heroId, Race heroRace, Class heroClass, Platform heroPlatform, int healthPoint, float increase);
    void InitSkills(const std::vector<int>& skillIds, const SkillTables& skills);
    // The weapon table the weapon ids resolve in.
    void SetWeaponTables(const WeaponTables* weaponTables) { m_Weapons = weaponTables; }

    // In the order of `weapons`; an id missing from the class's table is logged and left out.
    std::vector<const WeaponDataConfig*> GetWeaponDataConfigs() const;
    // The base grown once per level by the level's bonus percent.
    BigNumber GetMaxHP(int level) const;
    // The base plus the per-level increase times the level.
    BigNumber GetMaxHP2(int level) const;
    // Of the main weapon; 0 when the hero has none.
    float GetBaseAttack(int level, int rank) const;
    float GetAttackSpeed(int level) const;
    // The object template of the hero's unit, e.g. "Mage_3".
    std::string GetPrefabName() const;
    std::string GetHeroRaceName() const;

private:
    const WeaponDataConfig* MainWeapon() const;

    const WeaponTables* m_Weapons = nullptr;
};

}  // namespace quintet
