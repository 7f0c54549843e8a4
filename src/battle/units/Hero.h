/*
 * Declares a unit whose behaviour is a set of virtual hooks run by a state machine. The state
 * objects are shared and hold no data: they pass their calls on to the hero they are given, so a
 * subclass changes how it waits, chases or attacks by overriding hooks, not by adding states.
 * Progress that belongs to one hero must therefore live in the fields here. Its figures draw on a
 * config and a saved record held as plain pointers that start null.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/units/Character.h"
#include "core/StateMachine.h"
#include "core/Enums.h"
#include "data/StatConfig.h"
#include "profile/heroes/EquipmentItem.h"

namespace host {
class SkeletalAnimation;
}

namespace quintet {

class HeroDataConfig;
class HeroProfileData;

// A hero of the line-up (Team1) or the opposing hero of a boss fight (Team2): its figures follow
// its saved record, its behaviour is a state machine of shared states (wait, chase, attack, dead,
// walk to the next round).
class Hero : public Character {
public:
    Hero();
    ~Hero() override;

    void Init() override;
    void Update() override;
    void OnEnable() override;
    int ApplyBuff(const std::shared_ptr<Buff>& buff) override;
    void BattleCry() override {}
    void OnDamaged(BigNumber damage, const DamageInfo& damageInfo) override;
    void Reset() override;
    void Deactive() override;
    void Stun(bool stun) override;
    void Dead() override;
    void PauseCurrentState(bool pause) override;
    void Fight() override;
    void UpdateFacingToTarget() override;
    void FaceLeft() override;
    void FaceRight() override;
    void InitWeapons(const std::vector<const WeaponDataConfig*>& configs) override;
    void InitSkillWeapon() override;
    void UpdateWeapon(const std::vector<const WeaponDataConfig*>& configs) override;
    void StartAttack(const AttackInfo& info) override;
    void Attack() override;
    host::Vector3 GetSummonPosition() override;
    int GetLevel() const override;

    float GetBonusHPPercent() const override;
    float GetBonusOutDamage() const override;
    float GetReduceInDamage() const override;
    float GetBonusAttackSpeed() const override;
    float GetBonusSkillDamage() const override;
    float GetBonusCritChance() const override;
    float GetBonusCritDamage() const override;
    float GetBonusBlockChance() const override;
    float GetBonusEvadeChance() const override;
    float GetBonusBuffTime() const override;
    float GetBonusHealRate() const override;
    float GetDoubleShotChance() const override;
    float GetBonusStunChance() const override;
    float GetBonusReflectPoint() const override;
    float GetBonusTrueShootChance() const override;
    float GetBonusLastWordDamage() const override;

    // Being virtual, it reaches a subclass's version only after construction; called from the Hero
    // constructor it would run this class's own.
    virtual void InitStateMachine();
    virtual void InitHero(const HeroDataConfig& config);
    virtual void OnDeadStart();
    virtual void OnDeadExecute();
    // Empty bodies among the hooks let a state call Enter, Execute and Exit without checking
    // whether the hero has anything to do there.
    virtual void OnDeadExit() {}
    virtual void OnWaitStart();
    virtual void OnWaitExecute() {}
    virtual void OnWaitExit() {}
    virtual void OnControlStart() {}
    virtual void OnControlExecute() {}
    virtual void OnControlExit() {}
    virtual void OnIdleExit() {}
    virtual void OnIdleExecute() {}
    virtual void OnIdleStart() {}
    // HeroAttackState runs this from its Execute, between one OnAttackStart on entry and one
    // OnAttackExit on leaving.
    virtual void OnAttackExecute();
    virtual void OnAttackStart();
    virtual void OnAttackExit() {}
    virtual void OnChaseEnemyStart();
    virtual void OnChaseEnemyExecute();
    virtual void OnChaseEnemyExit();
    virtual void OnMoveToNextRoundStart();
    virtual void OnMoveToNextRoundExecute();
    virtual void OnMoveToNextRoundExit();

    void InitAnimator();
    void UpdateHeroProfile(HeroProfileData& record);
    // A record lent for one fight (the boss's) is taken back when the fight is cleared.
    void ForgetHeroProfile() { m_HeroProfileData = nullptr; }
    void UpdateSpecialStats();
    void SetBonusMultiplerToWeapon(float bonus);
    void SetBonusAttackBooster(float bonus);
    void AddHPPercent(int per);
    void UpdateEquipItemStats() {}
    void Reborn(bool isResetPosition);
    void ReturnLineUp();
    void SetHeroInUI(bool value);
    void SetSortingLayer(std::string_view layer);
    void SetSortingOrder(int order);
    void UpdateSkinHero(int rank);
    int GetActiveSkillPoint() const;
    float GetBonusSkillTreeStat(StatType stat, Class classType) const;

    // Hands out the machine itself, not a copy, so a caller can change this hero's state from
    // outside.
    StateMachine<Hero>& GetStateMachine() { return m_StateMachine; }
    const HeroDataConfig* HeroConfig() const { return m_HeroDataConfig; }
    // Null before a record is set and again after ForgetHeroProfile, so callers must check it.
    HeroProfileData* Record() const { return m_HeroProfileData; }
    // A reference to the live map: it changes with the hero's bonuses. A stat may have no entry,
    // so look it up with find; operator[] does not compile on a const map.
    const std::map<StatType, float>& RankBonusStats() const { return m_RankBonusStats; }
    float DeadTimer() const { return m_DeadTimer; }
    host::Vector3 TargetPosition() const { return m_TargetPosition; }
    const HeroDataConfig* GetCharacterInfo() const override { return m_HeroDataConfig; }

    bool IsOpponent = false;
    std::string m_CurrentState;
    int m_SlotID = 0;
    bool IsInUI = false;
    Race m_Race = Race::NONE;

protected:
    // The common opening of every kind: the fight starts, the battle cry (nothing).
    void OpenFight();
    // The horizontal walk toward x at the unit's speed; answers the x distance.
    float WalkToward(float x);
    void SetRunning(bool running);

private:
    void UpdateRankStats();
    void AddBonusRankStat(StatType stat, float value);
    void UpdateEquipItem();
    void UpdateHeroStats();
    float RankTerm(StatType stat) const;
    float StoneTerm(StatType stat) const;
    float EquipTerm(StatType stat) const;
    float Common(float field, StatType stat) const;

    StateMachine<Hero> m_StateMachine;
    // Not owned: the record must outlive its use here or be dropped first with ForgetHeroProfile.
    HeroProfileData* m_HeroProfileData = nullptr;
    const HeroDataConfig* m_HeroDataConfig = nullptr;
    // Only a pointer is held, so the forward declaration above is enough for this header.
    host::SkeletalAnimation* m_Skeletal = nullptr;
    // Comparing pointers is enough to tell states apart, since each state class hands out one
    // static instance.
    const State<Hero>* m_NamedState = nullptr;  // the state m_CurrentState names
    float m_DeadTimer = 2.0f;
    // The four items are held by value, so they exist for the hero's whole life and need the full
    // EquipmentItem header.
    WeaponItem m_WeaponItem;
    HelmetItem m_HelmetItem;
    ArmorItem m_ArmorItem;
    BootItem m_BootItem;
    std::map<StatType, float> m_RankBonusStats;
    host::Vector3 m_TargetPosition;
};

}  // namespace quintet
