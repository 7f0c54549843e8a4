#pragma once

#include <functional>
#include <vector>

#include "battle/units/AttackInfo.h"
#include "battle/units/Creature.h"
#include "battle/units/values/IngameTeam.h"
#include "battle/units/ShieldPoint.h"
#include "data/StatConfig.h"
#include "battle/units/Handle.h"
#include "host/render/MaterialProperties.h"
#include "host/render/Shader.h"

namespace host {
class MeshRenderer;
}

namespace quintet {

class CharacterAnimator;
class UIStatusBar;
class Weapon;
struct WeaponDataConfig;

// The fighting unit: a side, a target, normal and skill weapons driven by the attack animation's
// events, energy, timed shields, buffs that refresh rather than stack, equipment stat lines and
// the hit flash. The unit's global state calls `OnRunning` every frame; a subclass with its own
// `Update` calls `Character::Update` (the hit flash and the fade advance there).
class Character : public Creature {
public:
    using Callback = std::function<void()>;

    void Update() override;
    void Init() override;
    void RegisterInScene() override;
    void Reset() override;
    void OnDamaged(BigNumber damage, const DamageInfo& damageInfo) override;
    int ApplyBuff(const std::shared_ptr<Buff>& buff) override;
    quintet::Movement Movement() const override { return m_Movement; }
    void InitHealthBar() override;
    void AddShield(BigNumber amount) override;
    void OnRunning() override;
    void OnBuffRunning() override;
    void Dead() override;

    virtual void OnEnergyRegen(float dt);
    virtual void Fight();
    virtual void SetTriggerAnimator(std::string_view trigger);
    virtual void UpdateFacingToTarget() {}
    virtual void FaceLeft() {}
    virtual void FaceRight() {}
    virtual void InitWeapons(const std::vector<const WeaponDataConfig*>& configs);
    virtual void InitNormalWeapon();
    virtual void InitSkillWeapon();
    virtual void UpdateWeapon(const std::vector<const WeaponDataConfig*>& configs);
    virtual void OnWeaponRunning(float deltaTime);
    virtual void StartAttack(const AttackInfo& info);
    virtual void Attack();
    virtual void AttackDone();
    virtual void StopAttack();
    virtual void OnFindingTarget();
    virtual void SetOnDamagedCallback(Callback callback) { m_OnDamagedCallback = std::move(callback); }
    virtual void SetOnDeadCallback(Callback callback) { m_OnDeadCallback = std::move(callback); }
    virtual BigNumber ConsumeShield(BigNumber amount);
    virtual host::Vector3 GetSummonPosition() { return {}; }
    virtual int GetLevel() const { return 1; }
    virtual bool IsInRange(host::Vector3 from, host::Vector3 to, float range) const;
    virtual host::Vector3 GetFireDirection();
    virtual void FadeOut() {}

    void SetTriggerAnimator(int id);
    void SetTeam(IngameTeam team);
    IngameTeam GetTeam() const { return m_IngameTeam; }
    IngameTeam GetTargetTeam() const;
    void ResetStatus();
    void MixStartCooldown();
    void AddStatConfig(const StatConfig& stat);
    void RemoveStatConfig(const StatConfig& stat);
    BigNumber GetShield() const;
    BigNumber GetMaxShield() const;
    float GetShieldProgress() const;
    BigNumber GetNormalAttackDamage() const;
    float GetNormalAttackRange() const;
    float GetNextAttackRange(const AttackInfo& info) const;
    Weapon* GetWeaponAttack(const AttackInfo& info) const;
    void AddEnergy(float amount);
    float GetEnergy() const { return m_Energy; }
    float GetNextNormalAttackRange(int index) const;
    float GetNextSkillAttackRange(int index) const;
    int GetNextAttackWeaponIndex() const;
    void ResetTrigger() {}
    // Rewrites and returns the one record of the next attack.
    const AttackInfo& GetNextAttackInfo();
    bool IsGoodToAttack() const;
    // The hit flash, restarted by every hit.
    void OnGetHit();
    // The fade that nothing in the game starts: the tint shader, then the alpha runs down.
    void StartFade();

    IngameObject* Target() const { return m_Target.Get(); }
    void SetTarget(IngameObject* target) { m_Target = Handle<IngameObject>(target); }
    UIStatusBar* StatusBar() const { return m_StatusBar.Get(); }
    // The status bar lets go of its unit.
    void ClearStatusBar() { m_StatusBar.Reset(); }
    const std::vector<Weapon*>& NormalAttacks() const { return m_NormalAttacks; }
    const std::vector<Weapon*>& SkillAttacks() const { return m_SkillAttacks; }
    const std::vector<ShieldPoint>& ShieldPoints() const { return m_ShieldPoints; }
    const std::vector<BuffType>& Status() const { return m_Status; }
    CharacterAnimator* GetCharacterAnimator() const { return m_CharacterAnimator; }
    host::MeshRenderer* GetMeshRenderer() const { return m_MeshRenderer; }
    bool IsHitFlashRunning() const { return m_FlashStep != 0; }

    quintet::IngameType m_TargetType = quintet::IngameType::ENEMY;
    IngameTeam m_IngameTeam = IngameTeam::None;
    std::vector<Weapon*> m_Weapons;
    float m_Energy = 0.0f;
    float m_MaxEnergy = 100.0f;
    float m_EnergyRegenRate = 0.0f;
    bool IsIncombat = false;
    bool IsAttacking = false;
    float m_GravityScale = 1.0f;

protected:
    // The buff rule with the factory's boss flag; a boss also gets half the time on a refresh
    // of a control kind.
    int ApplyBuffFor(const std::shared_ptr<Buff>& buff, bool isBoss);
    // What a hero's and an enemy's death and stun share; each then enters its own states.
    void BeginDeath();
    // True while the unit stays stunned (or dead); false once it may fight again.
    bool BeginStun(bool stun);
    void StepHitFlash();
    void WriteFlash(float phase, host::Color color);
    void StepFade();

    Handle<IngameObject> m_Target;
    Handle<UIStatusBar> m_StatusBar;
    AttackInfo m_NextAttackInfo;
    std::vector<Weapon*> m_NormalAttacks;
    std::vector<Weapon*> m_SkillAttacks;
    std::vector<ShieldPoint> m_ShieldPoints;
    std::vector<BuffType> m_Status;
    CharacterAnimator* m_CharacterAnimator = nullptr;
    host::MeshRenderer* m_MeshRenderer = nullptr;
    host::MaterialPropertyBlock m_PropertyBlock;
    host::Shader m_ShaderFill;
    host::Shader m_ShaderTint;
    Callback m_OnDamagedCallback;
    Callback m_OnDeadCallback;

private:
    int m_FlashStep = 0;  // 0: none; else the step the next frame runs
    long long m_FlashFrame = -1;  // the frame of the last step: one step a frame
    int m_FlashCount = 0;
    bool m_Fading = false;
    float m_FadeAlpha = 1.0f;
};

}  // namespace quintet
