/*
 * Holds the shared state of a fighting unit and the hooks that subclasses override. Buffs and
 * other callers change the raw stat fields through the Add and Subtract pairs, and combat code
 * reads them back through virtual getters. Control effects are plain flags, set by Stun, Disarm
 * and Silence. Awake runs Init, after which OnBuffRunning has to be called regularly for buffs to
 * run out. Pointers to host components may be null and are checked before use.
 */
#pragma once

#include <memory>

#include "battle/units/Buff.h"
#include "battle/units/IngameObject.h"
#include "core/Enums.h"
#include "data/Movement.h"
#include "data/Platform.h"
#include "host/math/Vector.h"
#include "battle/units/Handle.h"

namespace host {
class Animator;
class Rigidbody2D;
class Collider2D;
}  // namespace host

namespace quintet {

class InGameHealthBar;

// What every fighting unit has: class, body points, animator, body and collider, a health bar,
// its buffs, movement, control flags, the percentage bonus stats, and the default rules for a
// hit, damage and death.
class Creature : public IngameObject {
public:
    // Init is virtual, so the most derived version runs here; an override has to call its base, as
    // Enemy::Init does, or CachedTransform stays unset.
    void Awake() override { Init(); }
    void Init() override;
    bool IsDead() const override;
    void OnHit(BigNumber damage, host::Vector3 hitPos, const DamageInfo& damageInfo) override;
    void OnDamaged(BigNumber damage, const DamageInfo& damageInfo) override;
    // Ends the buff (with its last word) after taking it off the list; nothing when it is not there.
    void RemoveBuff(Buff& buff) override;

    // The return type is qualified because inside this class the plain name means this method.
    virtual quintet::Movement Movement() const { return m_Movement; }
    virtual void InitHealthBar();
    // Does nothing by default, so a unit without its own override ignores shields.
    virtual void AddShield(BigNumber /*amount*/) {}
    virtual void OnRunning() {}
    // The buff step: counts every buff down and ends those whose time is over.
    virtual void OnBuffRunning();
    virtual void RemoveAllBuff();
    virtual void KnockBack(float /*value*/, host::Vector2 /*direction*/) {}
    // These three set a flag and do not count: the last call decides, however many callers
    // switched it on before.
    virtual void Stun(bool stun) { IsStun = stun; }
    virtual void Disarm(bool disarm) { IsDisarm = disarm; }
    virtual void Silence(bool silence) { IsSilence = silence; }
    virtual void Dead();
    virtual void PauseCurrentState(bool /*pause*/) {}

    // The getters are virtual so that a subclass can add other sources to the raw field; the
    // default returns the field alone.
    virtual BigNumber GetBonusHPPoint() const { return m_BonusHPPoint; }
    virtual BigNumber GetBonusAttackPoint() const { return m_BonusAttackPoint; }
    virtual float GetBonusInDamage() const { return m_BonusInDamage; }
    virtual float GetBonusHPPercent() const { return m_BonusHPPercent; }
    virtual float GetBonusOutDamage() const { return m_BonusOutDamage; }
    virtual float GetReduceOutDamage() const { return m_ReduceOutDamage; }
    virtual float GetReduceInDamage() const { return m_ReduceInDamage; }
    virtual float GetReduceAttackSpeed() const { return m_ReduceAttackSpeed; }
    virtual float GetBonusAttackSpeed() const { return m_BonusAttackSpeed; }
    virtual float GetBonusSkillDamage() const { return m_BonusSkillDamage; }
    virtual float GetBonusCritChance() const { return m_BonusCriticalChance; }
    virtual float GetBonusCritDamage() const { return m_BonusCriticalDamage; }
    // Block and evade chances are compared with a roll from 0 to 100, and a value of 0 or less
    // skips the roll.
    virtual float GetBonusBlockChance() const { return m_BonusBlockChance; }
    virtual float GetBonusEvadeChance() const { return m_BonusEvadeChance; }
    virtual float GetBonusBuffTime() const { return m_BonusBuffTime; }
    virtual float GetBonusHealRate() const { return m_BonusHealRate; }
    virtual float GetDoubleShotChance() const { return m_BonusDoubleShotChance; }
    virtual float GetBonusCooldownTime() const { return m_BonusCooldownTime; }
    virtual float GetBonusStunChance() const { return m_BonusStunChance; }
    // Percentage of a normal hit that goes back to its dealer; zero or less turns reflection off.
    virtual float GetBonusReflectPoint() const { return m_ReflectPoint; }
    virtual float GetBonusTrueShootChance() const { return m_BonusTrueShootChance; }
    virtual float GetBonusLastWordDamage() const { return m_BonusLastWordDamage; }

    // Contributions are summed, so whoever adds an amount must later subtract that same amount.
    // Changing either attack speed field does not touch the animator: call ApplyAttackSpeedToAnim
    // afterwards to make it visible.
    void AddBonusAttackSpeed(float v) { m_BonusAttackSpeed += v; }
    void SubtractBonusAttackSpeed(float v) { m_BonusAttackSpeed -= v; }
    void AddReduceAttackSpeed(float v) { m_ReduceAttackSpeed += v; }
    void SubtractReduceAttackSpeed(float v) { m_ReduceAttackSpeed -= v; }
    void AddBonusInDamage(float v) { m_BonusInDamage += v; }
    void SubtractBonusInDamage(float v) { m_BonusInDamage -= v; }
    void AddReduceInDamage(float v) { m_ReduceInDamage += v; }
    void SubtractReduceInDamage(float v) { m_ReduceInDamage -= v; }
    void AddBonusOutDamage(float v) { m_BonusOutDamage += v; }
    void SubtractBonusOutDamage(float v) { m_BonusOutDamage -= v; }
    void AddReduceOutDamage(float v) { m_ReduceOutDamage += v; }
    void SubtractReduceOutDamage(float v) { m_ReduceOutDamage -= v; }
    void AddBonusHPPercent(float v) { m_BonusHPPercent += v; }
    void SubtractBonusHPPercent(float v) { m_BonusHPPercent -= v; }
    void AddBonusCooldownTime(float v) { m_BonusCooldownTime += v; }
    void SubtractBonusCoolDownTime(float v) { m_BonusCooldownTime -= v; }
    void AddBonusStunChance(float v) { m_BonusStunChance += v; }
    void SubtractBonusStunChance(float v) { m_BonusStunChance -= v; }
    void AddBonusReflectPoint(float v) { m_ReflectPoint += v; }
    void SubtractBonusReflectPoint(float v) { m_ReflectPoint -= v; }
    void AddBonusTrueShootChance(float v) { m_BonusTrueShootChance += v; }
    void SubtractBonusTrueShootChance(float v) { m_BonusTrueShootChance -= v; }
    void AddBonusLastWord(float v) { m_BonusLastWordDamage += v; }
    void SubtractBonusLastWord(float v) { m_BonusLastWordDamage -= v; }
    // These are flat BigNumber amounts, unlike the float percentages above, and follow the same
    // rule of adding and later subtracting the same value.
    void AddBonusHPPoint(BigNumber v) { m_BonusHPPoint = m_BonusHPPoint + v; }
    void SubtractBonusHPPoint(BigNumber v) { m_BonusHPPoint = m_BonusHPPoint - v; }
    void AddBonusAttackPoint(BigNumber v) { m_BonusAttackPoint = m_BonusAttackPoint + v; }
    void SubtractBonusAttackPoint(BigNumber v) { m_BonusAttackPoint = m_BonusAttackPoint - v; }

    // slowRate is a percentage taken off the move speed: in the enemy's chase, a speed of 2 with a
    // rate of 25 becomes 1.5.
    void AddSlowRate(float a) { m_Movement.slowRate += a; }
    void SubtractSlowRate(float a) { m_Movement.slowRate -= a; }
    // Replaces the whole sum, including what AddSlowRate callers have put in so far.
    void SetSlowRate(float a) { m_Movement.slowRate = a; }
    // The animator's "AttackSpeed" from the raw fields, never below 0.1.
    void ApplyAttackSpeedToAnim();
    // Also clears the handle, so that a later InitHealthBar can take a new bar.
    void DeactiveHPBar();

    bool IsHoldingAttack() const { return isHoldingAttack; }
    void SetHoldingAttack(bool hold) { isHoldingAttack = hold; }
    // Refers to the live list, so ending a buff while walking it invalidates the iterators.
    const BuffList& AddedBuffes() const { return m_AddedBuffes; }
    // Null when no bar is held, so callers must check the result.
    InGameHealthBar* HealthBar() const;
    // The head and body points, or the unit's own transform when the template has none.
    host::Transform& HeadPoint() { return m_HeadPoint != nullptr ? *m_HeadPoint : transform(); }
    host::Transform& BodyPoint() { return m_BodyPoint != nullptr ? *m_BodyPoint : transform(); }
    host::Vector3 BodyPosition() { return BodyPoint().position(); }

    // Copied into the DamageInfo of reflected damage, to name this unit as the dealer.
    int m_CharacterID = 0;
    host::Transform* m_HeadPoint = nullptr;
    host::Transform* m_BodyPoint = nullptr;
    // May be null; the code that drives animations tests it first.
    host::Animator* m_Animator = nullptr;
    host::Rigidbody2D* m_Rigidbody = nullptr;
    host::Collider2D* m_Collider = nullptr;
    Class m_Class = Class::NONE;
    quintet::Platform m_Platform = quintet::Platform::GROUND;
    float m_OffSetYHealthBar = 0.0f;
    quintet::Movement m_Movement;
    bool IsDisarm = false;
    bool IsSilence = false;
    bool IsStun = false;
    BigNumber m_BonusHPPoint;
    BigNumber m_BonusAttackPoint;
    // ApplyAttackSpeedToAnim reads this field and the next one directly, so overriding their
    // getters does not change the animation speed.
    float m_BonusAttackSpeed = 0.0f;
    float m_ReduceAttackSpeed = 0.0f;
    float m_BonusInDamage = 0.0f;
    float m_ReduceInDamage = 0.0f;
    float m_BonusOutDamage = 0.0f;
    float m_ReduceOutDamage = 0.0f;
    float m_BonusSkillDamage = 0.0f;
    float m_BonusDoubleShotChance = 0.0f;
    float m_BonusCriticalChance = 0.0f;
    float m_BonusCriticalDamage = 0.0f;
    float m_BonusBlockChance = 0.0f;
    float m_BonusEvadeChance = 0.0f;
    float m_BonusBuffTime = 0.0f;
    float m_BonusHealRate = 0.0f;
    float m_BonusHPPercent = 0.0f;
    float m_BonusCooldownTime = 0.0f;
    float m_BonusStunChance = 0.0f;
    float m_ReflectPoint = 0.0f;
    float m_BonusTrueShootChance = 0.0f;
    float m_BonusLastWordDamage = 0.0f;
    // Level and rank start at 1; Enemy::InitLevel replaces both and raises a level below 1 to 1.
    int m_Level = 1;
    int m_Rank = 1;
    bool isHoldingAttack = false;

protected:
    // Ends every buff; without their last words when `withLastWord` is false (a reset).
    void EndAllBuffs(bool withLastWord);
    // The index must be below the list size; it is not checked here.
    void RemoveBuffAt(std::size_t index, bool withLastWord);

    // Shared ownership lets a buff outlive its place in the list, which RemoveBuffAt and
    // OnBuffRunning need while a buff is finishing.
    BuffList m_AddedBuffes;
    // A handle and not an owner: the bar belongs to the pool.
    Handle<InGameHealthBar> m_HealthBar;
};

}  // namespace quintet
