#pragma once

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "data/Movement.h"

#include <string>
#include <vector>

namespace quintet {

// One enemy of the "Enemy" table: its hit points, gold and experience with their growth
// per level, its speed, kind, world and attacks. Shared and read-only once loaded.
class EnemyDataConfig {
public:
    static constexpr int kBossType = 4;

    int id = 0;
    Class classType = Class::WARRIOR;
    int enemyType = 0;
    int world = 0;
    std::string name;
    std::string ingameName;
    BigNumber hp;
    BigNumber increaseHp;
    int goldDrop = 0;
    int incGold = 0;
    int exp = 0;
    int incEXP = 0;
    Movement movement;
    std::vector<int> attacks; // ids in "EnemyAttack"

    void Init(int enemyId, Class enemyClass, int type, int gold, int goldIncrease);
    void InitMovement(float speed, float maxSpeed, float minSpeed, float accel);
    void InitWeapons(std::vector<int> attackIds) { attacks = std::move(attackIds); }
    void InitHP(BigNumber baseHp, BigNumber hpIncrease);
    void InitEXP(int baseExp, int expIncrease);

    BigNumber GetHP(int level) const;
    // The level's gold less a 15 % cut.
    BigNumber GetGold(int level) const;
    // The object template the mine challenge creates the enemy from.
    std::string GetPrefabName() const { return "Enemy_" + name; }
    // The icon: the template name without any "_Boss".
    std::string GetSpriteName() const;
};

}  // namespace quintet
