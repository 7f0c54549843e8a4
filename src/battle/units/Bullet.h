#pragma once

#include <memory>
#include <string>

#include "battle/units/AttackType.h"
#include "battle/units/Buff.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/Handle.h"
#include "battle/units/IngameObject.h"
#include "battle/units/values/IngameTeam.h"
#include "battle/units/TrueShoot.h"
#include "core/BigNumber.h"
#include "core/StateMachine.h"
#include "host/math/Vector.h"
#include "host/object/Ref.h"

namespace host {
class Animator;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace host

namespace quintet {

// The pooled carrier of one rolled hit: it flies straight, as a boomerang or after a target,
// hits the first unit of its target team it touches (only its locked target when it has one),
// hands over its buffs and damage, then dies, pierces on or keeps flying. It steps at most one
// unit a frame, so a unit's collider must be wider than a frame's step.
class Bullet : public IngameObject {
public:
    static constexpr float kFirstLifeTime = 3.0f;
    static constexpr float kReusedLifeTime = 2.0f;

    Bullet();
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(host::Collider2D& other) override;

    virtual void OnCreate();
    virtual void FireToward(host::Vector3 direction);
    virtual void FireFollowTarget(host::Transform* target);
    virtual void FireBoomerang(host::Vector3 direction);
    virtual void Destroy();
    virtual void OnRunning();
    virtual void OnStartFireToward() {}
    virtual void OnFiringToward();
    virtual void OnStartFireBoomerang();
    virtual void OnExecuteFireBoomerang();
    virtual void OnFollowTargetStart() {}
    virtual void OnFollowTargetExecute();
    virtual void Execute();
    virtual void ForceExecute();
    virtual void OnExecuteTriggerEnter2D(host::Collider2D& other);
    void Reset() override;
    // Boomerangs pick their look by it; other bullets ignore it.
    virtual void SetTypeBullet(AttackType /*attackType*/) {}

    void InitBullet(BigNumber damage, IngameTeam targetTeam, IngameTeam ownerTeam, const std::string& spriteName);
    void InitSpeed(float speed, float maxSpeed, float minSpeed, float accel);
    void InitPiercingValue(float piercing);
    void InitGrowUpValue(float grow);
    void InitMaxPiercingTarget(int amount) { m_MaxPiercingTarget = amount; }
    void InitTrueShoot(const TrueShoot& trueShoot) { m_TrueShoot = trueShoot; }
    void AddBuff(const std::shared_ptr<Buff>& buff) { m_Buffes.push_back(buff); }
    void SetLockedTarget(IngameObject* target) {
        m_LockedTarget = Handle<IngameObject>(target);
        IsLocked = target != nullptr;
    }
    void SetImage(const std::string& spriteName);
    void SetFaceDirection(host::Vector3 v);
    StateMachine<Bullet>& GetStateMachine() { return m_StateMachine; }

    BigNumber m_Damage;
    BigNumber m_BaseDamage;
    BigNumber m_MinDamage;
    IngameTeam m_OwnerTeam = IngameTeam::None;
    IngameTeam m_TargetTeam = IngameTeam::None;
    host::Rigidbody2D* m_Rigidbody = nullptr;
    host::Collider2D* m_Collider = nullptr;
    host::SpriteRenderer* m_Image = nullptr;
    Handle<IngameObject> m_LockedTarget;
    bool IsLocked = false;
    host::Animator* m_Animator = nullptr;
    bool IsRotate = false;
    bool IsComeBack = false;
    bool IsEndEffectOnTarget = false;
    float m_KnockBack = 0.0f;
    int m_OwnerID = -1;
    std::string m_EndEffect;
    // The firing weapon's record, kept alive by the bullet while it flies.
    std::shared_ptr<DamageInfo> m_DamageInfo;
    float m_Speed = 0.0f;
    float m_MaxSpeed = 0.0f;
    float m_MinSpeed = 0.0f;
    float m_Accel = 0.0f;
    float m_AccelTurn = 360.0f;
    float m_RotateSpeed = 720.0f;
    float m_LifeTime = kFirstLifeTime;
    float m_Piercing = 0.0f;
    float m_CurrentPiercing = 0.0f;
    float m_GrowUp = 0.0f;
    float m_CurrentGrowUp = 0.0f;
    TrueShoot m_TrueShoot;
    bool IsDealDamage = false;
    host::Vector3 m_Direction;
    BuffList m_Buffes;
    host::Transform* m_Transform = nullptr;
    // Held by a handle: a followed unit that went back to its pool stops being followed.
    host::Ref<host::GameObject> m_Target;
    bool IsCommingBack = false;
    int m_MaxPiercingTarget = 0;
    int m_CurrentPiercingTarget = 0;
    float boomerangTime = 0.0f;
    float backTime = 0.5f;

protected:
    // Moves toward the point by this frame's step; a point closer than 1e-5 gives no move.
    host::Vector3 moveToTarget(host::Vector3 point);
    void HandOverBuffs(ITakenDamage& unit);
    void ShowImpact(const host::Collider2D& other) const;

    StateMachine<Bullet> m_StateMachine;
};

}  // namespace quintet
