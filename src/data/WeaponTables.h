#pragma once

#include "core/Enums.h"
#include "data/DataText.h"
#include "data/WeaponDataConfig.h"

#include <map>

namespace quintet {

// The heroes' weapons, one table per class, and the enemies' attacks.
class WeaponTables {
public:
    // "WarriorWP", "RangerWP", "MageWP", "PriestWP", in this order.
    void LoadHeroWeaponData(const DataText& source);
    // "EnemyAttack": missing ranks give one empty line; bullets never rotate or come back.
    void LoadEnemyAttackDataConfig(const DataText& source);

    // nullptr for a class outside 1..4 or an id the class's table lacks.
    const WeaponDataConfig* GetWeaponConfigData(int weaponId, Class classType) const;
    // nullptr when absent.
    const WeaponDataConfig* GetEnemyWeaponData(int weaponId) const;

    // The containers; callers read them through the lookups above.
    std::map<int, WeaponDataConfig> m_WarriorWeaponDataConfigs;
    std::map<int, WeaponDataConfig> m_RangerWeaponDataConfigs;
    std::map<int, WeaponDataConfig> m_MageWeaponDataConfigs;
    std::map<int, WeaponDataConfig> m_PriestWeaponDataConfigs;
    std::map<int, WeaponDataConfig> m_EnemyAttackDataConfigs;

private:
    const std::map<int, WeaponDataConfig>* ClassTable(Class classType) const;
};

}  // namespace quintet
