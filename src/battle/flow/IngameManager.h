/*
 * Declares the object through which a battle's requests pass: the flow starts a mode and prepares
 * its level, the HUD's power roll hands its multiplier to Fight, and units report kills, damage,
 * gold and effects through the UnitsDirector overrides. Mode, play state, both teams' data and the
 * gold earned are shared by these paths. Work that spreads over several frames sits in the private
 * coroutine sequences, so state can change between their steps.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/flow/values/GameMode.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/BigNumber.h"
#include "host/coroutine/Coroutine.h"
#include "host/engine/Seam.h"
#include "host/math/Vector.h"
#include "host/object/Singleton.h"
#include "profile/talents/TeamData.h"

namespace host {
// Forward declarations are enough because this header only holds pointers to these types; code
// that uses their members must include their own headers.
class Camera;
}

namespace quintet {

class BackgroundManager;
class BossFightManager;
class CameraManager;
class CampaignManager;
class Hero;
class HeroManager;
class MineChallengeManager;
class TapControl;

// The battle director: owns the battle's mode and play state and drives every fight of every
// mode through one cycle (prepare a level, the power roll, fight, a win or a loss decided once,
// prepare again). It answers the units (host::Seam<UnitsDirector>) and drives the HUD through
// host::Seam<BattleHud>. The scene's managers it references live as long as it does.
class IngameManager : public host::Singleton<IngameManager, host::SingletonRule::KeepLatest>, public UnitsDirector {
public:
    PlayState CurrentPlayState() const { return m_CurrentPlayState; }
    // The return type is qualified because this method has the same name as the enum and hides it
    // inside the class.
    quintet::GameMode GameMode() const { return m_CurrentGameMode; }

    void Update() override;

    void StartGame();
    void StartCampaign();
    void StartBossFight();
    void StartMineChallenge();
    void PrepareLevel();
    void PrepareFight();
    void PrepareNextRoundCampaign(bool isResetHeroPos);
    // Takes the multiplier that the HUD's power roll stopped on, so preparing a fight and starting
    // it are separate steps with the roll between them.
    void Fight(float power);
    // Another name for PrepareLevel: it advances no level number itself, so that has to be done
    // elsewhere.
    void StartNextLevel() { PrepareLevel(); }
    void StopFight();
    void QuitMatch();
    void StopCampaignFight();
    void QuitBossFight();
    void ClaimBossRewards();
    void UpdateHeroDamages();
    void InitDataTeam1();
    const TeamData* GetTeamData(IngameTeam team) const;
    void UpdateHeroStats();
    void ActiveTapControl(bool active);
    void FindGoldOnTouch(host::Vector2 screenPoint);
    void TapAttackEnemy();
    // Returned by value, so changing the result leaves the running total as it was.
    BigNumber GetInstageGold() const { return m_InstageGoldEarn; }
    int GetInstageEXP() const;
    // Ends every coroutine started on this component, not just one sequence. A sequence stopped
    // while waiting does not run its remaining steps, so a caller cannot count on them.
    void StopAllAction() { StopAllCoroutines(); }
    void CheckWin();

    // Outcomes.
    void MarkKillCharacter(IngameTeam team) override;
    bool IsGoodToWin() const;
    void Win();
    void Lose();
    BigNumber AddGold(BigNumber amount) override;
    void DropGoldFromEnemy(BigNumber amount, host::Vector3 position) override;
    void DropRandomItem(int level, EnemyType enemyType, host::Vector3 position) override;
    void AddDamageDeal(IngameTeam team, int heroID, Class classType, BigNumber damage) override;

    // Effects and floating numbers at battle positions.
    host::GameObject* PutEffect(std::string_view effectName, host::Vector3 position) override;
    void PutEffectImpact(std::string_view effectName, host::Vector3 hitPoint) override;
    void PutTextDamage(BigNumber damage, host::Vector3 hitPoint, DamageType type) override;
    void PutMiss(host::Vector3 hitPoint, DamageType type) override;
    void PutEffectHeal(BigNumber healPoint, host::Vector3 position) override;
    void PutSummonEffect(host::Vector3 position) override;
    void PutEffectLevelUp(host::Vector3 position);
    void PutEffectLevelUp(int slotID, int heroID, Class classType);
    void PutTextGold(BigNumber gold, host::Vector3 hitPoint);

    // Gives units the same field that CurrentPlayState returns, so the two cannot disagree.
    PlayState GetPlayState() const override { return m_CurrentPlayState; }
    float GetBonusSkillTreeStat(IngameTeam team, StatType stat, Class classType) override;
    host::Transform* GoldIconAnchor() override;
    host::Transform* InventoryButtonAnchor() override;

    // This pointer and the manager pointers below start null and nothing in this header fills
    // them, so they must be assigned before code that dereferences them runs.
    host::Camera* m_MainCamera = nullptr;
    // A bit mask, where the initial 0 has no layer selected.
    std::uint32_t m_GoldCastLayerMask = 0;
    CampaignManager* m_CampaignManager = nullptr;
    BossFightManager* m_BossFightManager = nullptr;
    MineChallengeManager* m_MineChallengeManager = nullptr;
    BackgroundManager* m_BackgroundManager = nullptr;
    HeroManager* m_HeroManager = nullptr;
    TapControl* m_TapControl = nullptr;
    // The battle camera the level sequences slide; none in scenes without one.
    CameraManager* m_CameraManager = nullptr;
    // Both teams are held by value, so a pointer to either is valid only while this object lives.
    TeamData m_TeamData_1;
    TeamData m_TeamData_2;
    bool IsEndMatch = false;
    PlayState m_CurrentPlayState = PlayState::WAIT;
    // The initializer needs no qualifier: a name before :: is looked up among types and namespaces
    // only, which skips the method GameMode.
    quintet::GameMode m_CurrentGameMode = GameMode::CAMPAIGN;
    BigNumber m_InstageGoldEarn;

protected:
    void AwakeSingleton() override;

private:
    void ResetField();
    void PrepareCampaign();
    void PrepareBossFight();
    void PrepareMineChallenge();
    void WinCampaign();
    void LoseCampaign();
    void FollowCameraWithPlatform();
    host::Coroutine NextLevelSequence();
    host::Coroutine StepBackSequence();
    host::Coroutine BossWinSequence();
    host::Coroutine BossLoseSequence();
    host::Coroutine MineWinSequence();
    host::Coroutine MineLoseSequence();

    // Held as a member so that the registration has the same lifetime as the director it stands
    // for.
    host::Seam<UnitsDirector>::Registration m_DirectorSeam;
};

}  // namespace quintet
