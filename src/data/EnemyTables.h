#pragma once

#include "data/DataText.h"
#include "data/EnemyDataConfig.h"

#include <map>
#include <vector>

namespace quintet {

// Every enemy (creeps, bosses, mine-challenge enemies), by id and by world.
class EnemyTables {
public:
    // The world lists point into the dictionary, so a copy would point into the original.
    EnemyTables() = default;
    EnemyTables(const EnemyTables&) = delete;
    EnemyTables& operator=(const EnemyTables&) = delete;

    // "Enemy"; rejected rows are logged "Error  " at error level.
    void LoadEnemy(const DataText& source);

    // nullptr when the table has no such id.
    const EnemyDataConfig* GetEnemyData(int enemyId) const;

    // The containers; callers read them through the lookups above.
    std::map<int, EnemyDataConfig> m_EnemyDataConfigs;
    std::map<int, std::vector<const EnemyDataConfig*>> m_EnemyDataConfigByWorlds;
    std::map<int, std::vector<const EnemyDataConfig*>> m_BossDataConfigByWorlds;
};

}  // namespace quintet
