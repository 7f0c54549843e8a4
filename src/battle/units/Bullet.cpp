/*
 * Flies a pooled bullet through its states, applies its hits and returns it to the pool.
 * InitBullet has to run before AddBuff and SetLockedTarget, because it clears both; a Fire method
 * then stores the direction or target and changes the state. Flight steps go through moveToTarget,
 * which also accelerates the bullet and updates m_Direction. A contact that passes the tag, life
 * and lock checks hands over buffs, then damage, and Execute decides whether the bullet flies on.
 * ForceExecute ends the flight, after a last hit or when the life time runs out.
 */
#include "battle/units/Bullet.h"

#include <algorithm>

#include "battle/units/BulletStates.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/SimplePool.h"
#include "core/SpriteManager.h"
#include "core/Utilss.h"
#include "host/anim/Animator.h"
#include "host/engine/Seam.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/random/Random.h"
#include "host/render/SpriteRenderer.h"
#include "host/time/Time.h"

namespace quintet {

namespace {

const char* TeamTag(IngameTeam team) {
    switch (team) {
        case IngameTeam::Team1: return "Team1";
        case IngameTeam::Team2: return "Team2";
        default: return nullptr;
    }
}

// The percent below which a control buff lands on a hit; every other kind always lands.
int LandingChance(BuffType type) {
    switch (type) {
        case BuffType::DISARM:
        case BuffType::SILENCE: return 50;
        case BuffType::STUN: return 35;
        default: return 100;
    }
}

// The angle about z that turns the up axis onto d, as the facing of a flight.
float FacingOf(host::Vector3 d) { return -Utilss::AngleBetweenVectors({0.0f, 1.0f}, {d.x, d.y}); }

}  // namespace

// One object of each state serves all bullets, so a state must hold no data of a single flight;
// timers, targets and directions belong in Bullet.
BulletGlobalState& BulletGlobalState::Instance() {
    static BulletGlobalState state;
    return state;
}
BulletWaitingState& BulletWaitingState::Instance() {
    static BulletWaitingState state;
    return state;
}
BulletFireForwardState& BulletFireForwardState::Instance() {
    static BulletFireForwardState state;
    return state;
}
BulletFireBoomerangState& BulletFireBoomerangState::Instance() {
    static BulletFireBoomerangState state;
    return state;
}
BulletFollowTargetState& BulletFollowTargetState::Instance() {
    static BulletFollowTargetState state;
    return state;
}

Bullet::Bullet() : m_StateMachine(*this) {
    m_IngameType = quintet::IngameType::BULLET;
    // A pooled bullet takes its weapon's buffs on every shot; room for a weapon's few keeps a
    // steady fight from growing the list on a bullet's first shot with more of them.
    m_Buffes.reserve(4);
}

void Bullet::Awake() { OnCreate(); }

// The null checks keep components that were assigned beforehand and look up only the others.
void Bullet::OnCreate() {
    Init();
    m_StateMachine.SetCurrentState(&BulletWaitingState::Instance());
    m_StateMachine.SetGlobalState(&BulletGlobalState::Instance());
    m_Transform = &transform();
    if (m_Rigidbody == nullptr) m_Rigidbody = GetComponent<host::Rigidbody2D>();
    if (m_Collider == nullptr) m_Collider = GetComponent<host::Collider2D>();
    if (m_Image == nullptr) m_Image = GetComponent<host::SpriteRenderer>();
    if (m_Animator == nullptr) m_Animator = GetComponent<host::Animator>();
}

void Bullet::Update() { m_StateMachine.Update(); }

void Bullet::OnTriggerEnter2D(host::Collider2D& other) { OnExecuteTriggerEnter2D(other); }

void Bullet::InitBullet(BigNumber damage, IngameTeam targetTeam, IngameTeam ownerTeam, const std::string& spriteName) {
    m_Damage = damage;
    m_BaseDamage = damage;
    // A tenth of the base damage, which Execute uses once the piercing loss adds up to 100
    // percent.
    m_MinDamage = damage / BigNumber(10);
    m_TargetTeam = targetTeam;
    m_OwnerTeam = ownerTeam;
    m_Buffes.clear();
    // Undoes what ForceExecute did at the end of the last flight; without this and the flag below,
    // a reused bullet would hit nothing.
    if (m_Collider != nullptr) m_Collider->SetEnabled(true);
    IsDealDamage = false;
    if (m_Image != nullptr) SetImage(spriteName);
    m_LockedTarget.Reset();
    IsLocked = false;
    IsEndEffectOnTarget = false;
    IsRotate = false;
    IsComeBack = false;
    IsCommingBack = false;
    m_CurrentPiercingTarget = 0;
}

void Bullet::InitSpeed(float speed, float maxSpeed, float minSpeed, float accel) {
    m_Speed = speed;
    m_MaxSpeed = maxSpeed;
    m_MinSpeed = minSpeed;
    m_Accel = accel;
}

void Bullet::InitPiercingValue(float piercing) {
    m_Piercing = piercing;
    m_CurrentPiercing = 0.0f;
}

void Bullet::InitGrowUpValue(float grow) {
    m_GrowUp = grow;
    m_CurrentGrowUp = 0.0f;
}

void Bullet::SetImage(const std::string& spriteName) {
    if (m_Image == nullptr || spriteName.empty()) return;
    if (const SpriteManager* sprites = SpriteManager::Instance()) m_Image->sprite = sprites->GetSprite(spriteName);
}

void Bullet::SetFaceDirection(host::Vector3 v) {
    const host::Vector3 flat = host::Vector3{v.x, v.y, 0.0f}.Normalized();
    // Half a turn away from the angle FacingOf gives for the same direction, so the two are not
    // interchangeable.
    transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f - Utilss::AngleBetweenVectors({0.0f, 1.0f}, {flat.x, flat.y})});
}

// Returns the step without applying it, but changes m_Direction and m_Speed, so call it once per
// frame. The speed is accelerated first and then held between its minimum and maximum.
host::Vector3 Bullet::moveToTarget(host::Vector3 point) {
    const host::Vector3 v = point - m_Transform->position();
    const float distance = v.Magnitude();
    const host::Vector3 u = distance > 1e-5f ? v * (1.0f / distance) : host::Vector3{};
    m_Direction = u;
    const float dt = host::Time::deltaTime();
    m_Speed += dt * m_Accel;
    if (m_Speed < m_MinSpeed) {
        m_Speed = m_MinSpeed;
    } else if (m_Speed > m_MaxSpeed) {
        m_Speed = m_MaxSpeed;
    }
    // Capped at the distance left so the bullet cannot overshoot. At speed 10 and a frame of 0.02
    // seconds the step is 0.2, but a point 0.1 away gives 0.1.
    return u * std::min(dt * m_Speed, distance);
}

void Bullet::FireToward(host::Vector3 direction) {
    m_Direction = direction;
    transform().SetLocalEulerAngles({0.0f, 0.0f, FacingOf(direction)});
    m_StateMachine.ChangeState(&BulletFireForwardState::Instance());
}

void Bullet::FireFollowTarget(host::Transform* target) {
    // A null target leaves the reference empty, and OnFollowTargetExecute then makes no step.
    m_Target = target != nullptr ? host::Ref<host::GameObject>(target->gameObject()) : host::Ref<host::GameObject>();
    m_StateMachine.ChangeState(&BulletFollowTargetState::Instance());
}

void Bullet::FireBoomerang(host::Vector3 direction) {
    m_Direction = direction;
    transform().SetLocalEulerAngles({0.0f, 0.0f, FacingOf(direction)});
    m_StateMachine.ChangeState(&BulletFireBoomerangState::Instance());
}

void Bullet::OnRunning() {
    const float dt = host::Time::deltaTime();
    m_LifeTime -= dt;
    if (m_LifeTime <= 0.0f) {
        ForceExecute();
        // The bullet has gone back to the pool by now, so it must not be turned any more.
        return;
    }
    if (IsRotate) {
        host::Vector3 angles = transform().localEulerAngles();
        angles.z += dt * m_RotateSpeed;
        transform().SetLocalEulerAngles(angles);
    }
}

// Aims at a point one unit ahead, so moveToTarget's cap limits a frame's step to one unit.
void Bullet::OnFiringToward() {
    // Normalised first: a zero direction stays zero and the bullet stays where it is.
    m_Transform->Translate(moveToTarget(m_Transform->position() + m_Direction.Normalized()));
}

void Bullet::OnStartFireBoomerang() { boomerangTime = 0.0f; }

void Bullet::OnExecuteFireBoomerang() {
    OnFiringToward();
    if (boomerangTime < backTime) {
        boomerangTime += host::Time::deltaTime();
        // Turns around once: the timer then stays at or past backTime, so the outer check fails
        // until OnStartFireBoomerang resets it. The speed carries over into the way back.
        if (boomerangTime >= backTime) {
            IsCommingBack = true;
            m_Direction = -m_Direction;
        }
    }
}

void Bullet::OnFollowTargetExecute() {
    // Once the target is gone the bullet stops moving and looks for no other.
    if (!m_Target.IsAlive()) return;
    host::GameObject* target = m_Target.Get();
    m_Transform->Translate(moveToTarget(target->transform().position()));
}

void Bullet::HandOverBuffs(ITakenDamage& unit) {
    for (const std::shared_ptr<Buff>& buff : m_Buffes) {
        // Written into the buff object shared with the other holders of this pointer, so it has to
        // be set again right before each hand-over.
        buff->SetDirection(m_Direction);
        const int chance = LandingChance(buff->BuffType());
        // Rolled separately for each buff: a stun lands on a draw below 35, a disarm or silence
        // below 50. Kinds at 100 skip the draw.
        if (chance < 100 && host::Random::Range(0, 100) >= chance) continue;
        unit.ApplyBuff(buff);
    }
}

void Bullet::ShowImpact(const host::Collider2D& other) const {
    if (m_EndEffect.empty() || m_EndEffect == "None") return;
    host::Vector3 at = m_Transform->position();
    // Shows the impact half a unit above the touched collider's position instead of at the bullet.
    if (IsEndEffectOnTarget) at = other.transform().position() + host::Vector3{0.0f, 0.5f, 0.0f};
    host::Seam<UnitsDirector>::Call([&](UnitsDirector& d) { d.PutEffectImpact(m_EndEffect, at); });
}

void Bullet::OnExecuteTriggerEnter2D(host::Collider2D& other) {
    // Ignores contacts still reported after the bullet has ended its flight.
    if (IsDealDamage) return;
    const char* tag = TeamTag(m_TargetTeam);
    // A target team other than Team1 or Team2 has no tag, so such a bullet hits nothing.
    if (tag == nullptr || !other.CompareTag(tag)) return;
    host::Rigidbody2D* body = other.attachedRigidbody();
    if (body == nullptr) return;
    IngameObject* unit = body->gameObject().GetComponent<IngameObject>();
    if (unit == nullptr || unit->IsDead()) return;
    if (IsLocked) {
        // A locked target that went back to its pool is no one: the bullet hits nothing.
        const IngameObject* locked = m_LockedTarget.Get();
        if (locked == nullptr || locked->GetID() != unit->GetID()) return;
    }
    // Buffs go first, so they are handed over even when the damage that follows kills the unit.
    HandOverBuffs(*unit);
    static const DamageInfo kNoRecord;
    unit->OnHit(m_Damage, m_Transform->position(), m_DamageInfo ? *m_DamageInfo : kNoRecord);
    Execute();
    // Execute may already have despawned the bullet. Reset leaves m_EndEffect and
    // IsEndEffectOnTarget as they are, so both can still be read here.
    ShowImpact(other);
}

// Sets the damage for the next hit, as the current one has been dealt. Piercing is checked first,
// so a bullet with both values never grows.
void Bullet::Execute() {
    if (m_Piercing > 0.0f) {
        if (m_CurrentPiercing >= 100.0f) {
            m_Damage = m_MinDamage;
        } else {
            // The loss is summed and always taken from the base damage. With base 100 and piercing
            // 40, successive hits deal 100, 60, 20 and then the minimum of 10.
            m_CurrentPiercing += m_Piercing;
            m_Damage = m_CurrentPiercing >= 100.0f ? m_MinDamage
                                                  : m_BaseDamage - m_BaseDamage * BigNumber(m_CurrentPiercing / 100.0f);
        }
        ++m_CurrentPiercingTarget;
        // Counts the hit just made, so a maximum of 3 ends the flight on the third hit; 0 and 1
        // both end it on the first.
        if (m_CurrentPiercingTarget >= m_MaxPiercingTarget) ForceExecute();
        return;
    }
    if (m_GrowUp > 0.0f) {
        // Grow-up raises the damage: lowering it would turn negative past 100 % and heal.
        m_Damage = m_BaseDamage + m_BaseDamage * BigNumber(m_CurrentGrowUp / 100.0f);
        // Raised after the damage is worked out, so with base 100 and grow-up 50 the hits deal
        // 100, 100, 150, 200. Hits do not end such a bullet; its life time does.
        m_CurrentGrowUp += m_GrowUp;
        // Keeps the bonus below 400 percent. With steps of 50 it climbs to 350, falls back to 300
        // and then alternates between the two.
        if (m_CurrentGrowUp >= 400.0f) m_CurrentGrowUp = 300.0f;
        return;
    }
    ForceExecute();
}

// Closes the bullet to further hits before it goes back, through both the collider and the flag,
// as the collider may be missing.
void Bullet::ForceExecute() {
    if (m_Collider != nullptr) m_Collider->SetEnabled(false);
    IsDealDamage = true;
    Destroy();
}

void Bullet::Destroy() {
    Reset();
    // Back to waiting before the despawn, so the pooled bullet does not resume its old flight when
    // it is taken out again.
    m_StateMachine.SetCurrentState(&BulletWaitingState::Instance());
    if (!gameObject().IsDestroyed()) SimplePool::Despawn(gameObject());
}

void Bullet::Reset() {
    // A bullet's first flight has the 3 seconds of the field's default; after a Reset it starts
    // from 2. InitBullet does not touch the life time, so a different one has to be set
    // separately.
    m_LifeTime = kReusedLifeTime;
    m_Buffes.clear();
    m_LockedTarget.Reset();
    m_Target.Reset();
}

}  // namespace quintet
