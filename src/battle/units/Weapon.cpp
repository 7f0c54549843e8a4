/*
 * Runs a unit's attack cycle. InitWeapon copies the config's numbers into the weapon and builds a
 * bullet template that is shared by pointer with the shoot pattern, so later level or crit updates
 * write into that same object. The reload counts down in OnReloadTimeRunning, IsReadyToAttack
 * checks it, and Attack sets up the pattern with the current damage and fires. Rank stats end up
 * either as fields of the bullet template or as buff templates in the list it carries.
 */
#include "battle/units/Weapon.h"

#include <algorithm>
#include <cmath>

#include "battle/units/BuffFactory.h"
#include "battle/units/Character.h"
#include "battle/units/DamageOverTimeBuff.h"
#include "battle/units/ShootPattern.h"
#include "data/WeaponDataConfig.h"
#include "host/anim/Animator.h"
#include "host/anim/SkeletalAnimation.h"
#include "host/media/ParticleSystem.h"

namespace quintet {

namespace {

// Stats without a case here, such as PIERCE, CHAOS and GROW_UP, give NONE, and GetBuff then makes
// no template for them.
BuffType KindOf(StatType stat) {
    switch (stat) {
        case StatType::ATK_PERCENT: return BuffType::ATTACK;
        case StatType::ATK_SPEED: return BuffType::ATTACK_SPEED;
        case StatType::TIME_UP: return BuffType::TIME_UP;
        case StatType::ARMOR_UP: return BuffType::ARMOR_UP;
        case StatType::KNOCK_BACK: return BuffType::KNOCK_BACK;
        case StatType::STUN: return BuffType::STUN;
        case StatType::DISARM: return BuffType::DISARM;
        case StatType::SILENCE: return BuffType::SILENCE;
        case StatType::ICE: return BuffType::ICE;
        case StatType::LIGHTING: return BuffType::LIGHTING;
        case StatType::POISON: return BuffType::POISON;
        case StatType::FIRE: return BuffType::FIRE;
        case StatType::SHIELD: return BuffType::SHIELD;
        default: return BuffType::NONE;
    }
}

}  // namespace

// An id of 0 means no listener, so a second disable removes nothing and a later InitWeapon can
// register again.
void Weapon::OnDisable() {
    if (m_SkeletalFx != nullptr && m_SkeletalFxListener != 0) {
        m_SkeletalFx->onComplete.Remove(m_SkeletalFxListener);
        m_SkeletalFxListener = 0;
    }
}

host::Vector3 Weapon::GetGunPos() const { return m_FirePos != nullptr ? m_FirePos->position() : transform().position(); }

IngameTeam Weapon::GetOwnerTeam() const { return m_Owner != nullptr ? m_Owner->GetTeam() : IngameTeam::None; }

IngameTeam Weapon::GetTargetTeam() const { return m_Owner != nullptr ? m_Owner->GetTargetTeam() : IngameTeam::None; }

// With a null config the weapon keeps the damage, range and rate it already had, and the bullet
// template keeps its own defaults for speeds and names.
void Weapon::InitWeapon(const WeaponDataConfig* config, quintet::IngameType /*targetType*/) {
    m_WeaponDataConfig = config;
    if (config != nullptr) {
        m_SpreadAmount = config->spreadAmount;
        m_AttackRange = config->attackRange;
        m_Damage = BigNumber(config->GetBaseAttack(m_Level, m_Rank));
        m_RateOfFire = config->GetAttackSpeed(m_Level);
    }
    // Has to follow the rate assignment above, because the reload time is derived from the rate.
    StartCooldown();
    // Fresh lists, so that bullets still flying keep the templates they were fired with.
    m_Buffes = std::make_shared<BuffList>();
    // Dropped up front so that a weapon without a pattern holds no bullet template from an earlier
    // init.
    m_BulletInfo.reset();
    if (m_ShootPattern != nullptr) {
        // The callbacks below are added on each init, so earlier ones are cleared first to keep
        // them from piling up.
        m_ShootPattern->ClearAllEvent();
        auto info = std::make_shared<BulletInfo>();
        info->damage = m_Damage;
        if (config != nullptr) {
            info->maxPiercingTarget = config->maxPiercingTarget;
            info->speed = config->bulletSpeed;
            info->maxSpeed = config->bulletMaxSpeed;
            info->minSpeed = config->bulletMinSpeed;
            info->accel = config->bulletAccel;
            info->prefabName = config->bulletPrefabName;
            info->spriteName = config->bulletSpriteName;
            info->endEffect = config->bulletEndEffectName;
            info->isRotate = config->isRotate;
            info->isComeBack = config->isComeBack;
        }
        info->criticalChance = m_CritChance;
        info->criticalDamage = m_CritDamage;
        info->targetTeam = GetTargetTeam();
        info->ownerTeam = GetOwnerTeam();
        // The list is shared, not copied: buffs that InitRankAbility adds further down reach the
        // bullets through this pointer.
        info->buffes = m_Buffes;
        m_DamageInfo = std::make_shared<DamageInfo>();
        if (m_Owner != nullptr) {
            m_DamageInfo->owner = Handle<Creature>(m_Owner);
            m_DamageInfo->characterID = m_Owner->m_CharacterID;
            m_DamageInfo->classType = m_Owner->m_Class;
        }
        info->damageInfo = m_DamageInfo;
        m_BulletInfo = info;
        m_ShootPattern->SetBulletInfo(info);
        // Both callbacks hold a bare `this`, so the weapon must outlive their registration in the
        // pattern.
        m_ShootPattern->onBulletAppearCallback.Add([this] { PlayHeadGunEffect(); });
        m_ShootPattern->onShotDoneCallback.Add([this] { DoShootDoneEvent(); });
    }
    // Must come after the template and list are in place: bullet stats are skipped when there is
    // no template, and buffs go into the fresh list.
    InitRankAbility();
    if (m_SkeletalFx != nullptr) {
        // The stored id keeps a repeated init from adding a second listener, which hides the
        // effect once its animation completes.
        if (m_SkeletalFxListener == 0) {
            host::SkeletalAnimation* fx = m_SkeletalFx;
            m_SkeletalFxListener = fx->onComplete.Add([fx](const host::TrackEntry&) { fx->gameObject().SetActive(false); });
        }
        m_SkeletalFx->gameObject().SetActive(false);
    }
    IsReady = true;
    IsHoldingFire = false;
    m_IsActive = true;
}

// Damage is refreshed before the rank abilities, since several buffs store amounts worked out from
// it.
void Weapon::UpdateWeaponLevel() {
    if (m_WeaponDataConfig != nullptr) {
        m_Damage = BigNumber(m_WeaponDataConfig->GetBaseAttack(m_Level, m_Rank));
        m_RateOfFire = m_WeaponDataConfig->GetAttackSpeed(m_Level);
    }
    if (m_BulletInfo) m_BulletInfo->damage = m_Damage;
    InitRankAbility();
}

void Weapon::UpdateSpecialStats() {
    if (m_Owner == nullptr) return;
    m_CritChance = m_Owner->GetBonusCritChance();
    m_CritDamage = m_Owner->GetBonusCritDamage();
    if (m_BulletInfo) {
        m_BulletInfo->criticalChance = m_CritChance;
        m_BulletInfo->criticalDamage = m_CritDamage;
    }
}

BigNumber Weapon::GetBaseAttack() const {
    return m_WeaponDataConfig != nullptr ? BigNumber(m_WeaponDataConfig->GetBaseAttack(m_Level, m_Rank)) : BigNumber();
}

// The rate is in shots per unit of time, scaled by the owner's net speed percentage. A rate of 2
// with a 50 bonus gives 1 / (2 * 1.5), about 0.33; a reduction of 100 hits the 0.1 floor and gives
// 5. A rate of 0 returns 0, which is why IsReadyToAttack tests the rate itself.
float Weapon::GetReloadTime() const {
    if (m_RateOfFire <= 0.0f) return 0.0f;
    const float a = m_Owner != nullptr ? m_Owner->GetBonusAttackSpeed() : 0.0f;
    const float d = m_Owner != nullptr ? m_Owner->GetReduceAttackSpeed() : 0.0f;
    // A reduction of 100 % or more would stop the weapon or divide by zero.
    const float factor = std::max(0.1f, 1.0f + (a - d) / 100.0f);
    return 1.0f / (m_RateOfFire * factor);
}

// Carries over the small overshoot of the last countdown so the firing rhythm doesn't drift: with
// t = 0.5 and -0.02 left, the next wait is 0.48. The min caps the wait at one full reload when the
// countdown is still positive.
void Weapon::StartCooldown() {
    const float t = GetReloadTime();
    m_CurrentReloadTime = std::min(t, m_CurrentReloadTime + t);
}

// Stops at the first step that reaches zero or less, so the overshoot StartCooldown carries over
// stays below one frame.
void Weapon::OnReloadTimeRunning(float deltaTime) {
    if (m_CurrentReloadTime > 0.0f) m_CurrentReloadTime -= deltaTime;
}

bool Weapon::IsReadyToAttack() const {
    return m_RateOfFire > 0.0f && m_CurrentReloadTime <= 0.0f && IsReady && !IsHoldingFire;
}

// Takes a rate, not a time, and overwrites any running countdown: 4 gives 0.25, without the
// owner's speed bonus. A rate of 0 or less leaves the countdown alone, but the weapon is then
// never ready.
void Weapon::ChangeReloadTime(float rate) {
    m_RateOfFire = rate;
    if (rate > 0.0f) m_CurrentReloadTime = 1.0f / rate;
}

// Percentages are summed before scaling, and the flat attack points are added unscaled. With
// m_Damage 100, an owner bonus of 20, a multiplier bonus of 50 and a reduction of 10, the percent
// is 60; with 5 flat points the result is 165.
BigNumber Weapon::GetDamage() const {
    const float o = m_Owner != nullptr ? m_Owner->GetBonusOutDamage() : 0.0f;
    const float p = m_Owner != nullptr ? m_Owner->GetReduceOutDamage() : 0.0f;
    const BigNumber q = m_Owner != nullptr ? m_Owner->GetBonusAttackPoint() : BigNumber();
    const float percent = o + (m_BonusMultiplier + m_BonusAttackBooster) - p;
    return m_Damage + m_Damage * BigNumber(percent / 100.0f) + q;
}

// Returns a unit vector, or a zero vector when there is no target or the two points nearly
// coincide, which avoids dividing by a tiny length.
host::Vector3 Weapon::DirectionToTarget(host::Vector3 from, float lift) const {
    const IngameObject* target = m_Owner != nullptr ? m_Owner->Target() : nullptr;
    if (target == nullptr) return {};
    const host::Vector3 to = target->gameObject().transform().position() + host::Vector3{0.0f, lift, 0.0f};
    const host::Vector3 d = to - from;
    const float length = std::sqrt(host::Vector3::Dot(d, d));
    if (length <= 1e-5f) return {};
    return d * (1.0f / length);
}

host::Vector3 Weapon::GetFireDirection() const {
    if (m_Owner == nullptr || m_Owner->Target() == nullptr) return transform().forward();
    return DirectionToTarget(GetGunPos(), 0.5f);
}

const std::string& Weapon::GetTriggerName() { return m_AttackTriggerName; }

void Weapon::StartAttack() {
    if (m_EffectAttack != nullptr) m_EffectAttack->SetTrigger(m_AttackTriggerName);
    if (m_FxStartAttack != nullptr) m_FxStartAttack->Play();
}

// The object is activated before the animation starts, because InitWeapon and the completion
// listener leave it inactive.
void Weapon::PlayHeadGunEffect() {
    if (m_FxHeadGun != nullptr) m_FxHeadGun->Play();
    if (m_SkeletalFx != nullptr) {
        m_SkeletalFx->gameObject().SetActive(true);
        m_SkeletalFx->SetAnimation(0, m_FxAnimName, false);
    }
}

void Weapon::Attack() {
    // Both events are raised before the pattern check, so their listeners run even for a weapon
    // that has no pattern.
    if (onStartShootEvent) onStartShootEvent();
    if (onShootDoneEvent) onShootDoneEvent();
    if (m_ShootPattern == nullptr) return;
    m_ShootPattern->SetWeapon(this);
    // A lambda of one pointer is held inside the callable: handing it over allocates nothing.
    m_ShootPattern->m_GetFireDirection = [this] { return GetFireDirection(); };
    m_ShootPattern->SetFirePos(m_FirePos);
    // Worked out for each shot so that current bonuses count; the bullet template holds only the
    // unboosted m_Damage.
    m_ShootPattern->SetDamage(GetDamage());
    m_ShootPattern->SetBulletAmount(m_SpreadAmount);
    m_ShootPattern->Shoot();
}

void Weapon::StopAttack() {
    if (m_ShootPattern != nullptr) m_ShootPattern->StopShot();
}

void Weapon::DoShootDoneEvent() const {
    if (onShootDoneEvent) onShootDoneEvent();
}

void Weapon::DoStartShootEvent() const {
    if (onStartShootEvent) onStartShootEvent();
}

void Weapon::StopPrefireEffect() const { DoShootDoneEvent(); }

void Weapon::InitRankAbility() {
    if (m_WeaponDataConfig == nullptr || m_Owner == nullptr) return;
    // The owner's rank both selects the stat list and serves as the level at which its values are
    // read.
    const int rank = m_Owner->m_Rank;
    for (const StatConfig& stat : m_WeaponDataConfig->GetWeaponRankStat(rank)) ApplyStatConfig(stat, rank);
}

// Keeps at most one template per kind, so applying a stat again rewrites the existing entry
// instead of stacking another. The list owns the returned pointer, so don't keep it across
// InitWeapon, which replaces the list. Null also comes back when the factory makes nothing.
Buff* Weapon::GetBuff(const StatConfig& stat) {
    const BuffType kind = KindOf(stat.statType);
    if (kind == BuffType::NONE) return nullptr;
    for (const auto& held : *m_Buffes) {
        if (held->buffType == kind) return held.get();
    }
    std::shared_ptr<Buff> made = BuffFactory::MakeTemplate(kind);
    if (!made) return nullptr;
    made->SetCreator(m_Owner);
    return m_Buffes->emplace_back(std::move(made)).get();
}

// The first switch handles stats that live on the bullet template and returns before any buff is
// made. Amounts taken from DamageOf are fixed at this moment, so later damage bonuses show only
// once the stat is applied again.
void Weapon::ApplyStatConfig(const StatConfig& stat, int level) {
    const float v = stat.GetValue(level);
    const float lastWord = m_Owner != nullptr ? m_Owner->GetBonusLastWordDamage() : 0.0f;
    switch (stat.statType) {
        case StatType::PIERCE:
            if (m_BulletInfo) m_BulletInfo->piercing = v;
            return;
        case StatType::CHAOS:
            if (m_BulletInfo) m_BulletInfo->chaosValue = v;
            return;
        case StatType::GROW_UP:
            if (m_BulletInfo) m_BulletInfo->grow = v;
            return;
        default: break;
    }
    Buff* buff = GetBuff(stat);
    if (buff == nullptr) return;
    switch (stat.statType) {
        case StatType::ATK_PERCENT:
        case StatType::ATK_SPEED:
        case StatType::TIME_UP:
        case StatType::ARMOR_UP:
            buff->value = v;
            buff->m_AffectedTime = 6.0f;
            break;
        case StatType::KNOCK_BACK: buff->value = v; break;
        // For these three the stat's value is the duration itself, not a strength.
        case StatType::STUN:
        case StatType::DISARM:
        case StatType::SILENCE: buff->m_AffectedTime = v; break;
        case StatType::ICE:
        case StatType::LIGHTING:
            buff->value = v;
            buff->m_AffectedTime = 5.0f;
            if (lastWord > 0.0f) buff->lastWordDamage = DamageOf(lastWord / 100.0f);
            break;
        // With GetDamage at 200, a v of 10 gives ticks of 20. A last word of 50 then adds half a
        // tick, 10, whereas FIRE takes its last word from the full damage and would get 100.
        case StatType::POISON: {
            buff->value = v;
            buff->m_AffectedTime = 5.0f;
            const BigNumber tick = DamageOf(v / 100.0f);
            if (auto* dot = dynamic_cast<DamageOverTimeBuff*>(buff)) dot->damageOverTime = tick;
            if (lastWord > 0.0f) buff->lastWordDamage = tick * BigNumber(lastWord / 100.0f);
            break;
        }
        case StatType::FIRE:
            buff->m_AffectedTime = 5.0f;
            if (auto* dot = dynamic_cast<DamageOverTimeBuff*>(buff)) dot->damageOverTime = DamageOf(v / 100.0f);
            if (lastWord > 0.0f) buff->lastWordDamage = DamageOf(lastWord / 100.0f);
            break;
        case StatType::SHIELD:
            // Stores an absolute amount, not the percentage: a v of 30 with GetDamage at 200 gives
            // 60.
            buff->value = DamageOf(v / 100.0f).ToFloat();
            buff->m_AffectedTime = 4.0f;
            break;
        default: break;
    }
}

}  // namespace quintet
