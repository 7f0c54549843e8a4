/*
 * Fills one enemy's data through the Init calls and derives hit points, gold and icon name from
 * it. The getters change nothing, so one row can serve different levels.
 */
#include "data/EnemyDataConfig.h"

#include <cstdint>

namespace quintet {

void EnemyDataConfig::Init(int enemyId, Class enemyClass, int type, int gold, int goldIncrease) {
    id = enemyId;
    classType = enemyClass;
    enemyType = type;
    goldDrop = gold;
    incGold = goldIncrease;
}

void EnemyDataConfig::InitMovement(float speed, float maxSpeed, float minSpeed, float accel) {
    movement.moveSpeed = speed;
    movement.maxSpeed = maxSpeed;
    movement.minSpeed = minSpeed;
    movement.accel = accel;
    movement.slowRate = 0.0f;
    movement.increaseRate = 0.0f;
}

void EnemyDataConfig::InitHP(BigNumber baseHp, BigNumber hpIncrease) {
    hp = baseHp;
    increaseHp = hpIncrease;
}

void EnemyDataConfig::InitEXP(int baseExp, int expIncrease) {
    exp = baseExp;
    incEXP = expIncrease;
}

BigNumber EnemyDataConfig::GetHP(int level) const {
    return hp + increaseHp * BigNumber(level - 1);
}

// Growth counts from level 0 here but from level 1 in GetHP, where level 1 gives the plain hp.
// With goldDrop 100 and incGold 10, level 5 gives 150 and, less the cut, about 127.5.
BigNumber EnemyDataConfig::GetGold(int level) const {
    // 64 bits: a high level times the growth passes 32 bits.
    const std::int64_t gold = std::int64_t{goldDrop} + std::int64_t{level} * incGold;
    const BigNumber g(gold);
    return g - g * BigNumber(0.15f);
}

std::string EnemyDataConfig::GetSpriteName() const {
    std::string sprite = GetPrefabName();
    constexpr std::string_view kBoss = "_Boss";
    // The search resumes at the cut; "Enemy_Orc_Boss" becomes "Enemy_Orc".
    for (auto at = sprite.find(kBoss); at != std::string::npos; at = sprite.find(kBoss, at)) {
        sprite.erase(at, kBoss.size());
    }
    return sprite;
}

}  // namespace quintet
