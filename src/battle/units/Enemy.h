#pragma once

#include <string>
#include <vector>

#include "battle/units/Character.h"
#include "battle/units/EnemyIDConfig.h"
#include "battle/units/values/EnemyType.h"
#include "core/StateMachine.h"

namespace quintet {

class EnemyDataConfig;

// A unit of the enemy side: its figures come from its row, chosen by the fight's world; it waits,
// walks at the nearest hero, attacks, and at death pays out, lies for a while and goes back to
// its pool.
class Enemy : public Character {
public:
    Enemy();
    ~Enemy() override;

    void Init() override;
    void Update() override;
    int ApplyBuff(const std::shared_ptr<Buff>& buff) override;
    void BattleCry() override;
    void Reset() override;
    void OnDamaged(BigNumber damage, const DamageInfo& damageInfo) override;
    void Deactive() override;
    void Stun(bool stun) override;
    void Disarm(bool disarm) override { IsDisarm = disarm; }
    void Dead() override;
    void PauseCurrentState(bool pause) override;
    void Fight() override;
    void UpdateFacingToTarget() override;
    void FaceLeft() override;
    void FaceRight() override;
    void InitSkillWeapon() override;
    void StartAttack(const AttackInfo& info) override;

    virtual void InitStateMachine();
    virtual void OnHandleGlobalMessage(const Telegram& /*msg*/) {}
    virtual void OnControlStart() {}
    virtual void OnControlExecute() {}
    virtual void OnControlExit() {}
    virtual void OnDeadStart();
    virtual void OnDeadExecute();
    virtual void OnDeadExit() {}
    virtual void OnWaitStart();
    virtual void OnWaitExecute() {}
    virtual void OnWaitExit() {}
    virtual void OnChaseStart();
    virtual void OnChaseExecute();
    virtual void OnChaseExit();
    virtual void OnAttackStart() {}
    virtual void OnAttackExecute();
    virtual void OnAttackExit() {}
    virtual void OnIdleStart() {}
    virtual void OnIdleExecute() {}
    virtual void OnIdleExit() {}
    virtual void OnDyingStart() {}
    virtual void OnDyingExecute();
    virtual void OnDyingExit() {}
    // Geometry that nothing in the game calls.
    virtual bool InRangeDetect(host::Vector3 from, host::Vector3 to, float range) const;
    virtual bool IsLockTarget(const host::Transform& target, float rotateSpeed);
    virtual float GetCurrentPercentState(float percentHigh, float percentLow, int state) const;
    virtual float GetDistanceToTarget(host::Vector3 from, host::Vector3 to) const;
    // There is no navigation mesh: nothing ever lies between two points.
    virtual bool IsHitAgent(host::Vector3 from, host::Vector3 to) const;
    virtual host::Vector3 GetFightingPoint() const;

    void InitLevel(int level, int rank);
    // Picks the row of the world, sets HP, gold and weapons. False (logged, the unit refused)
    // when the row is missing or lists more attacks than the template has weapons.
    bool InitDataConfig(int world);
    int GetIDByWorld(int world) const;
    void ResetDataConfig();

    StateMachine<Enemy>& GetStateMachine() { return m_StateMachine; }
    float DeadTimer() const { return m_DeadTimer; }
    float AttackRangeOffset() const { return m_AttackRangeOffset; }

    // The id of this enemy's row in the "Enemy" table, chosen by world.
    int m_EnemyID = 0;
    int m_World = 0;
    std::vector<EnemyIDConfig> m_EnemyIDConfigs;
    EnemyType m_EnemyType = EnemyType::CREEP;
    // Its children carry the enemy's weapons, one per attack of its row, in order.
    host::Transform* m_AttackBehavior = nullptr;
    int m_EXP = 0;
    BigNumber m_Gold;
    host::Vector3 m_FightingPos;
    float m_DyingTime = 0.0f;
    std::string m_CurrentState;

protected:
    StateMachine<Enemy> m_StateMachine;
    float m_DeadTimer = 2.0f;
    float m_AttackRangeOffset = 0.0f;

private:
    const EnemyDataConfig* Row() const;

    const State<Enemy>* m_NamedState = nullptr;
    std::vector<const WeaponDataConfig*> m_Configs;  // scratch of InitDataConfig, kept for its room
};

}  // namespace quintet
