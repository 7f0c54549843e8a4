/*
 * Stores a weapon's values in groups and computes from them the attack and speed at a level. The
 * growth formulas read the fields on each call, so the Init methods must have run first.
 */
#include "data/WeaponDataConfig.h"

namespace quintet {

void WeaponDataConfig::InitBullet(float damageValue, float damageIncrease, int bulletCount, float speed,
                                  float speedIncrease) {
    damage = damageValue;
    increaseDamage = damageIncrease;
    spreadAmount = bulletCount;
    attackSpeed = speed;
    increaseATKSpeed = speedIncrease;
}

// All four are floats, so swapped arguments still compile: the maximum comes before the minimum.
void WeaponDataConfig::InitBulletSpeed(float speed, float maximum, float minimum, float acceleration) {
    bulletSpeed = speed;
    bulletMaxSpeed = maximum;
    bulletMinSpeed = minimum;
    bulletAccel = acceleration;
}

void WeaponDataConfig::InitSprite(std::string prefabName, std::string spriteName, std::string endEffectName) {
    bulletPrefabName = std::move(prefabName);
    bulletSpriteName = std::move(spriteName);
    bulletEndEffectName = std::move(endEffectName);
}

void WeaponDataConfig::InitRankStats(std::vector<WeaponRankStats> stats) {
    rankStats = std::move(stats);
}

float WeaponDataConfig::GetBaseAttack(int level, int rank) const {
    // With damage 100 and increaseDamage 10, rank 2 gives a growth of 10 + 10 * 0.2 * 2 = 14, and
    // level 3 then gives 100 + 14 * 2 = 128.
    const float growth = increaseDamage + increaseDamage * 0.2f * static_cast<float>(rank);
    return damage + growth * static_cast<float>(level - 1);
}

float WeaponDataConfig::GetAttackSpeed(int level) const {
    // Growth counts from level 0 here, unlike damage: level 1 already includes one increase.
    return attackSpeed + increaseATKSpeed * static_cast<float>(level);
}

const WeaponRankStats& WeaponDataConfig::GetWeaponRankStat(int rank) const {
    // Static, so the returned reference outlives the call.
    static const WeaponRankStats kNone;
    if (rank < 1 || rank > static_cast<int>(rankStats.size())) {
        return kNone;
    }
    return rankStats[static_cast<std::size_t>(rank - 1)];
}

}  // namespace quintet
