/*
 * Holds what the shot patterns share: reading the fire point and direction, taking a bullet from a
 * pool and loading it with the weapon's numbers. PrepareBullet ties these together, and a concrete
 * pattern then launches the result. A null bullet means there was nothing to spawn, and callers
 * must check for it.
 */
#include "battle/units/ShootPattern.h"

#include "battle/units/Bullet.h"
#include "battle/units/Character.h"
#include "battle/units/Weapon.h"
#include "core/PrefabManager.h"
#include "host/random/Random.h"

namespace quintet {

host::Vector3 ShootPattern::GetFirePos() const {
    return m_FirePos != nullptr ? m_FirePos->position() : transform().position();
}

// A zero vector when no direction source is set.
host::Vector3 ShootPattern::GetFireDirection() const { return m_GetFireDirection ? m_GetFireDirection() : host::Vector3{}; }

void ShootPattern::ClearAllEvent() {
    onStartShootCallback.Clear();
    onBulletAppearCallback.Clear();
    onShotDoneCallback.Clear();
}

void ShootPattern::ConfigBullet(Bullet& bullet) {
    static const BulletInfo kEmpty;
    // Without a template the bullet is filled from a default BulletInfo.
    const BulletInfo& info = m_BulletInfo ? *m_BulletInfo : kEmpty;
    BigNumber d = GetDamage();
    DamageType type;
    if (info.chaosValue > 0.0f) {
        // Chaos comes first and rules out a critical hit: a chaosValue of 1 turns 100 damage into
        // 100 to 300.
        d = d * BigNumber(host::Random::Range(info.chaosValue, info.chaosValue + 2.0f));
        type = DamageType::CHAOS;
    } else if (info.criticalChance > 0.0f && host::Random::Range(0.0f, 100.0f) < info.criticalChance) {
        // The bonus is added to the base hit: with criticalDamage 50, 100 becomes 100 + 200 = 300.
        d = d + d * BigNumber((info.criticalDamage + 150.0f) / 100.0f);
        type = DamageType::CRIT;
    } else {
        const bool skill = m_Weapon != nullptr && m_Weapon->attackType == AttackType::SKILL_ATTACK;
        type = skill ? DamageType::SKILL : DamageType::NORMAL;
    }
    // A final spread of 5 percent either way for every damage type, so 300 lands between 285 and
    // 315.
    d = d * BigNumber(host::Random::Range(0.95f, 1.05f));

    // The sides as they stand when the shot leaves: a unit may take its side after its weapons
    // were set up (the line-up's heroes do).
    const IngameTeam targetTeam = m_Weapon != nullptr && m_Weapon->Owner() != nullptr ? m_Weapon->GetTargetTeam() : info.targetTeam;
    const IngameTeam ownerTeam = m_Weapon != nullptr && m_Weapon->Owner() != nullptr ? GetOwnerTeam() : info.ownerTeam;
    bullet.InitBullet(d, targetTeam, ownerTeam, info.spriteName);
    bullet.InitSpeed(info.speed, info.maxSpeed, info.minSpeed, info.accel);
    bullet.InitPiercingValue(info.piercing);
    bullet.InitMaxPiercingTarget(info.maxPiercingTarget);
    bullet.InitGrowUpValue(info.grow);
    bullet.m_KnockBack = info.knockBack;
    // The weapon's one record: a hit reports the type rolled for its latest bullet.
    bullet.m_DamageInfo = info.damageInfo;
    if (info.damageInfo) info.damageInfo->damageType = type;
    bullet.IsRotate = info.isRotate;
    bullet.IsComeBack = info.isComeBack;
    bullet.m_EndEffect = info.endEffect;
    const Character* owner = m_Weapon != nullptr ? m_Weapon->Owner() : nullptr;
    // -1 marks a bullet without an owner.
    bullet.m_OwnerID = owner != nullptr ? owner->GetID() : -1;
    if (info.buffes) {
        for (const std::shared_ptr<Buff>& buff : *info.buffes) bullet.AddBuff(buff);
    }
}

Bullet* ShootPattern::SpawnBullet(BulletPool pool, const std::string& name) {
    PrefabManager* prefabs = PrefabManager::Instance();
    if (prefabs == nullptr) return nullptr;
    host::GameObject* spawned = pool == BulletPool::Bullet ? prefabs->SpawnBulletPool(name) : prefabs->SpawnPool(name);
    // An object that lacks a Bullet component counts as a failed spawn too.
    Bullet* bullet = spawned != nullptr ? spawned->GetComponent<Bullet>() : nullptr;
    if (bullet == nullptr) return nullptr;
    bullet->RegisterInScene();
    return bullet;
}

Bullet* ShootPattern::PrepareBullet(BulletPool pool, const std::string& name, host::Vector3 at) {
    Bullet* bullet = SpawnBullet(pool, name);
    if (bullet == nullptr) return nullptr;
    bullet->transform().SetPosition(at);
    ConfigBullet(*bullet);
    // Placed a second time because ConfigBullet is virtual and may move the bullet; the shot must
    // still leave from the given point.
    bullet->transform().SetPosition(at);
    return bullet;
}

const std::string& ShootPattern::TemplateName() const {
    // Static, so the reference returned without a template stays valid.
    static const std::string kNone;
    return m_BulletInfo ? m_BulletInfo->prefabName : kNone;
}

IngameTeam ShootPattern::GetOwnerTeam() const {
    const Character* owner = m_Weapon != nullptr ? m_Weapon->Owner() : nullptr;
    return owner != nullptr ? owner->GetTeam() : IngameTeam::None;
}

}  // namespace quintet
