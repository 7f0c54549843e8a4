/*
 * Turns the rows of the "Enemy" table into a dictionary by id and two sets of world lists that
 * point into it. LoadEnemy replaces the three containers together; GetEnemyData then searches the
 * dictionary alone. A reload destroys the old rows, so pointers taken before it must not be used
 * afterwards.
 */
#include "data/EnemyTables.h"

#include "data/TableLoader.h"
#include "host/log/Log.h"

namespace quintet {

void EnemyTables::LoadEnemy(const DataText& source) {
    host::Log::Info("Load Data Enemy");
    m_EnemyDataConfigs.clear();
    m_EnemyDataConfigByWorlds.clear();
    m_BossDataConfigByWorlds.clear();
    LoadTable(source, "Enemy", kEnemyRowError, host::LogLevel::Error, [this](const TableRow& row) {
        EnemyDataConfig enemy;
        const int id = row.Int("ID");
        enemy.name = row.Text("Name");
        enemy.ingameName = row.Text("IGN");
        const Class classType = static_cast<Class>(row.Int("Class", 1));
        const BigNumber hp = row.Amount("HP", BigNumber(0));
        const BigNumber increaseHp = row.Amount("IncreaseHP", BigNumber(0));
        const float speed = row.Decimal("Speed", 0.0f);
        const int gold = row.Int("GoldEarn", 0);
        const int goldIncrease = row.Int("IncGold", 0);
        const int exp = row.Int("EXP", 0);
        const int expIncrease = row.Int("IncEXP", 0);
        const int type = row.Int("EnemyType", 0);
        enemy.world = row.Int("World", 0);
        // Required, but an empty text is simply an enemy without attacks (only the hero
        // tables report it as a bad item).
        const bool noAttacks = row.Has("Weapons") && row.Text("Weapons").empty();
        std::vector<int> attacks = noAttacks ? std::vector<int>{} : row.IdList("Weapons", /*required=*/true);

        enemy.Init(id, classType, type, gold, goldIncrease);
        // The single Speed column fills moveSpeed, maxSpeed, minSpeed and accel.
        enemy.InitMovement(speed, speed, speed, speed);
        enemy.InitWeapons(std::move(attacks));
        enemy.InitHP(hp, increaseHp);
        enemy.InitEXP(exp, expIncrease);

        // Of two rows with one id the first stays: the throw comes before the lists are touched,
        // so the second leaves no trace in them.
        const auto [it, added] = m_EnemyDataConfigs.emplace(id, std::move(enemy));
        if (!added) {
            throw TableError("enemy id " + std::to_string(id) + " repeats");
        }
        // A std::map does not move its elements, so this address holds while later rows are added.
        const EnemyDataConfig* stored = &it->second;
        m_EnemyDataConfigByWorlds[stored->world].push_back(stored);
        // A boss is in both lists of its world.
        if (stored->enemyType == EnemyDataConfig::kBossType) {
            m_BossDataConfigByWorlds[stored->world].push_back(stored);
        }
    });
    host::Log::Info("Load Data Enemy Done");
}

const EnemyDataConfig* EnemyTables::GetEnemyData(int enemyId) const {
    const auto it = m_EnemyDataConfigs.find(enemyId);
    return it != m_EnemyDataConfigs.end() ? &it->second : nullptr;
}

}  // namespace quintet
