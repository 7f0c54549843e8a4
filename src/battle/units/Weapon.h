#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/units/AttackType.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/Equipment.h"
#include "battle/units/values/IngameTeam.h"
#include "core/BigNumber.h"
#include "data/StatConfig.h"

namespace host {
class Animator;
class ParticleSystem;
class SkeletalAnimation;
}  // namespace host

namespace quintet {

class ShootPattern;
struct WeaponDataConfig;

// One attack of a unit: its damage, its reload, the bullet template it hands its shoot pattern
// and the buff templates (rank abilities) its bullets carry. A weapon without a pattern fires
// nothing. A rate of fire of 0 or less is never ready.
class Weapon : public Equipment {
public:
    void OnDisable() override;

    virtual host::Vector3 GetGunPos() const;
    virtual int GetBulletAmount() const { return m_SpreadAmount; }
    virtual float GetRateOfFire() const { return m_RateOfFire; }
    virtual void InitWeapon(const WeaponDataConfig* config, quintet::IngameType targetType);
    virtual void StartOvercharge() {}
    virtual BigNumber GetBaseAttack() const;
    // The reload countdown, every frame in combat.
    virtual void OnRunning(float deltaTime) { OnReloadTimeRunning(deltaTime); }
    virtual void OnReloadTimeRunning(float deltaTime);
    virtual bool IsReadyToAttack() const;
    virtual void StartAttack();
    virtual void PlayHeadGunEffect();
    virtual void Attack();
    virtual void StartCooldown();
    virtual void InitRankAbility();
    virtual void ApplyStatConfig(const StatConfig& stat, int level);
    virtual const std::string& GetTriggerName();
    virtual float GetReloadTime() const;
    virtual BigNumber GetDamage() const;
    virtual host::Vector3 GetFireDirection() const;

    void UpdateWeaponLevel();
    void UpdateSpecialStats();
    void SetBonusMultipler(float power) { m_BonusMultiplier = power * 100.0f - 100.0f; }
    void SetBonusAttackBooster(float percent) { m_BonusAttackBooster = percent; }
    float GetAttackRange() const { return m_AttackRange; }
    const WeaponDataConfig* GetWeaponDataConfig() const { return m_WeaponDataConfig; }
    void SetWeaponDataConfig(const WeaponDataConfig* config) { m_WeaponDataConfig = config; }
    IngameTeam GetOwnerTeam() const;
    IngameTeam GetTargetTeam() const;
    bool IsActive() const { return m_IsActive; }
    void SetActive(bool active) { m_IsActive = active; }
    void SetCurrentReloadTime(float t) { m_CurrentReloadTime = t; }
    float GetCurrentReloadTime() const { return m_CurrentReloadTime; }
    void InitRateOfFire(float rate) { m_RateOfFire = rate; }
    void ChangeReloadTime(float rate);
    void InitBuff() {}
    void SetFireDirection(host::Vector3 /*direction*/) {}
    void StopAttack();
    // The template of that kind, made when the weapon has none; nullptr for a stat with no kind.
    Buff* GetBuff(const StatConfig& stat);
    void DoShootDoneEvent() const;
    void DoStartShootEvent() const;
    void StopPrefireEffect() const;
    const std::shared_ptr<BuffList>& Buffes() const { return m_Buffes; }
    const std::shared_ptr<BulletInfo>& GetBulletInfo() const { return m_BulletInfo; }
    const std::shared_ptr<DamageInfo>& GetDamageInfo() const { return m_DamageInfo; }

    host::Transform* m_FirePos = nullptr;
    host::ParticleSystem* m_FxHeadGun = nullptr;
    host::ParticleSystem* m_FxStartAttack = nullptr;
    host::SkeletalAnimation* m_SkeletalFx = nullptr;
    std::string m_FxAnimName;
    ShootPattern* m_ShootPattern = nullptr;
    std::string m_AttackTriggerName = "Attack";
    AttackType attackType = AttackType::NORMAL_ATTACK;
    host::Animator* m_EffectAttack = nullptr;
    int m_SpreadAmount = 0;
    float m_RateOfFire = 0.0f;
    float m_CurrentReloadTime = 0.0f;
    BigNumber m_Damage;
    float m_AttackRange = 0.0f;
    float m_BonusMultiplier = 0.0f;
    float m_BonusAttackBooster = 0.0f;
    float m_CritChance = 0.0f;
    float m_CritDamage = 0.0f;
    bool m_IsActive = false;
    std::function<void()> onStartShootEvent;
    std::function<void()> onShootDoneEvent;
    bool IsReady = false;
    bool IsHoldingFire = false;

protected:
    // The fire direction toward the target's position raised by `lift`, from `from`.
    host::Vector3 DirectionToTarget(host::Vector3 from, float lift) const;
    BigNumber DamageOf(float fraction) const { return GetDamage() * BigNumber(fraction); }

    std::shared_ptr<BuffList> m_Buffes = std::make_shared<BuffList>();
    std::shared_ptr<BulletInfo> m_BulletInfo;
    std::shared_ptr<DamageInfo> m_DamageInfo;
    const WeaponDataConfig* m_WeaponDataConfig = nullptr;

private:
    int m_SkeletalFxListener = 0;
};

}  // namespace quintet
