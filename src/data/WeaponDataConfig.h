#pragma once

#include "data/DeviceConfigData.h"
#include "data/WeaponRankStats.h"

#include <string>
#include <vector>

namespace quintet {

// A weapon of a hero or an enemy: its damage and speed with their growth, its bullets
// and the stat lines of each of its ten ranks. Shared and read-only once loaded.
struct WeaponDataConfig : DeviceConfigData {
    static constexpr int kRankCount = 10;

    float damage = 0.0f;
    float increaseDamage = 0.0f;
    int spreadAmount = 0;
    int maxPiercingTarget = 100;
    float attackSpeed = 0.0f;
    float increaseATKSpeed = 0.0f;
    float bulletSpeed = 0.0f;
    float bulletMaxSpeed = 0.0f;
    float bulletMinSpeed = 0.0f;
    float bulletAccel = 0.0f;
    float attackRange = 0.0f;
    bool isRotate = false;
    bool isComeBack = false;
    std::string bulletPrefabName;
    std::string bulletSpriteName;
    std::string bulletEndEffectName;
    std::vector<WeaponRankStats> rankStats; // index r - 1 holds rank r

    void InitBullet(float damageValue, float damageIncrease, int bulletCount, float speed, float speedIncrease);
    void InitBulletSpeed(float speed, float maximum, float minimum, float acceleration);
    void InitSprite(std::string prefabName, std::string spriteName, std::string endEffectName);
    void InitRankStats(std::vector<WeaponRankStats> stats);

    // Each rank adds a fifth of the per-level growth to the growth; level 1 is the plain damage.
    float GetBaseAttack(int level, int rank) const;
    float GetAttackSpeed(int level) const;

    // Ranks 1..kRankCount; any other rank grants nothing (an empty list).
    const WeaponRankStats& GetWeaponRankStat(int rank) const;
    std::vector<WeaponRankStats> GetWeaponRankStats() const { return rankStats; }
};

}  // namespace quintet
