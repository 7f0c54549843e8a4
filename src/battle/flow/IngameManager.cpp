/*
 * Runs a match from preparation to result in three modes: campaign, boss fight and mine challenge.
 * A start method picks the mode, resets the field and calls PrepareLevel, which leaves the play
 * state at START_ROLL; Fight moves it to COMBAT, and Win or Lose moves it to WAIT. Kills arrive
 * through MarkKillCharacter, which decides between the next wave, a win and a loss. After a
 * campaign result a coroutine shifts the formations and the camera one screen and prepares the
 * next level, while the other modes handle their result after a pause. The managers it drives are
 * optional pointers, tested before use.
 */
#include "battle/flow/IngameManager.h"

#include <string>

#include "battle/flow/BackgroundManager.h"
#include "battle/flow/BattlefieldShift.h"
#include "battle/flow/BossFightManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/flow/CampaignManager.h"
#include "battle/flow/EnemyPositions.h"
#include "battle/flow/FloatingNumbers.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/HeroPositions.h"
#include "battle/flow/MineChallengeManager.h"
#include "battle/flow/faces/BattleHud.h"
#include "battle/units/EquipItemDrop.h"
#include "battle/units/IngameItem.h"
#include "battle/units/ItemGoldDrop.h"
#include "battle/units/ItemManager.h"
#include "battle/units/TapControl.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "core/SpriteManager.h"
#include "core/Utilss.h"
#include "data/EquipItemConfigData.h"
#include "data/GameData.h"
#include "data/WorldLayouts.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/media/Camera.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/random/Random.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {
namespace {

constexpr float kSummonY = -0.21f;
constexpr std::string_view kNoEffect = "None";

template <class F>
void Hud(F&& call) {
    host::Seam<BattleHud>::Call(std::forward<F>(call));
}

PlayerProfile* Profile() { return ProfileManager::MyProfile(); }

int CurrentWorld() {
    const PlayerProfile* profile = Profile();
    return WorldLayouts::WorldOfLevel(profile != nullptr ? profile->GetCurrentLevel() : 1);
}

}  // namespace

void IngameManager::AwakeSingleton() {
    // HeroManager finds this object through the seam, to read the play state and to put its summon
    // effects; the registration is held in a member so that it lasts beyond this call.
    m_DirectorSeam = host::Seam<UnitsDirector>::Register(*this);
    // The tap strike follows the line-up's heroes and their levels.
    const auto updateTapDamage = [] {
        if (PlayerProfile* profile = Profile()) profile->UpdateTapDamage();
    };
    EventManager::StartListening(Messages::UpdateHero, *this, updateTapDamage);
    EventManager::StartListening(Messages::UpdateLineUp, *this, updateTapDamage);
}

void IngameManager::StartGame() {
    // InitPrefab comes before InitHeroes because the heroes are spawned from templates that the
    // PrefabManager hands out. InitHeroes in turn fills the damage tally that UpdateHeroDamages
    // passes to the HUD.
    if (PrefabManager* prefabs = PrefabManager::Instance()) prefabs->InitPrefab();
    if (SpriteManager* sprites = SpriteManager::Instance()) sprites->InitSprite();
    if (m_HeroManager != nullptr) m_HeroManager->InitHeroes();
    InitDataTeam1();
    UpdateHeroDamages();
    StartCampaign();
}

// The camera, the background row and both formations back at their start.
void IngameManager::ResetField() {
    if (m_CameraManager != nullptr) m_CameraManager->ResetCamera();
    if (m_BackgroundManager != nullptr) m_BackgroundManager->ResetBackgroundPosition();
    if (m_CampaignManager != nullptr) m_CampaignManager->ResetCharacterPosition();
    // Reading the markers again throws away the screen shifts added by earlier rounds. After three
    // wins in a row the stored slots lie three shifts ahead; from here they match the scene again.
    if (m_HeroManager != nullptr) m_HeroManager->ResetHeroPosition();
}

// Also the way back from the other modes. The coroutines are stopped because a NextLevelSequence
// still waiting would otherwise wake up and shift the formations of the fresh field.
void IngameManager::StartCampaign() {
    m_CurrentGameMode = GameMode::CAMPAIGN;
    Hud([](BattleHud& hud) {
        hud.SetGameMode(GameMode::CAMPAIGN);
        hud.HideResultTitle();
    });
    StopAllCoroutines();
    ResetField();
    PrepareLevel();
}

void IngameManager::StartBossFight() {
    // Bad data never reaches play: the campaign stays as it is.
    if (m_BossFightManager != nullptr) {
        PlayerProfile* profile = Profile();
        BossFightData* record = profile != nullptr ? profile->GetBossFightData() : nullptr;
        if (record == nullptr) {
            host::Log::Error("There is no boss record; the boss fight is not started");
            return;
        }
        if (!m_BossFightManager->IsGoodToStart(*record)) return;
    }
    m_CurrentGameMode = GameMode::BOSS_FIGHT;
    ResetField();
    Hud([](BattleHud& hud) {
        hud.SetGameMode(GameMode::BOSS_FIGHT);
        hud.HideResultTitle();
    });
    StopAllCoroutines();
    PrepareLevel();
    if (PlayerProfile* profile = Profile())
        if (BossFightData* boss = profile->GetBossFightData()) boss->StartBattle();
    // Mines stay locked until ReleaseAllMine, which QuitMatch sends at once and the result
    // sequences send after their pause.
    EventManager::TriggerEvent(Messages::LockAllMine);
}

void IngameManager::StartMineChallenge() {
    if (m_MineChallengeManager != nullptr) {
        const PlayerProfile* profile = Profile();
        // The mine selected in the profile must pass the check before the mode changes. A refusal
        // by the manager returns without a log line here; only a missing profile is logged.
        if (profile == nullptr || !m_MineChallengeManager->IsGoodToChallenge(profile->GetSelectedMineID())) {
            if (profile == nullptr) host::Log::Error("There is no player profile; the mine challenge is not started");
            return;
        }
    }
    m_CurrentGameMode = GameMode::MINE_CHALLENGE;
    ResetField();
    Hud([](BattleHud& hud) {
        hud.SetGameMode(GameMode::MINE_CHALLENGE);
        hud.HideResultTitle();
    });
    StopAllCoroutines();
    PrepareLevel();
    EventManager::TriggerEvent(Messages::LockAllMine);
}

void IngameManager::PrepareLevel() {
    IsEndMatch = false;
    PrepareFight();
    switch (m_CurrentGameMode) {
        case GameMode::CAMPAIGN: PrepareCampaign(); break;
        case GameMode::BOSS_FIGHT: PrepareBossFight(); break;
        case GameMode::MINE_CHALLENGE: PrepareMineChallenge(); break;
    }
}

// Also ends the pause between campaign rounds: this is where START_ROLL is set, and Fight accepts
// a press in no other state.
void IngameManager::PrepareFight() {
    if (m_HeroManager != nullptr) m_HeroManager->m_InstageEXP = 0;
    m_InstageGoldEarn = BigNumber();
    Hud([](BattleHud& hud) { hud.StartRoll(); });
    m_CurrentPlayState = PlayState::START_ROLL;
}

void IngameManager::PrepareCampaign() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayIngameBG();
    if (m_CampaignManager != nullptr) m_CampaignManager->ClearCharacter();
    if (m_MineChallengeManager != nullptr) m_MineChallengeManager->ClearEnemy();
    if (m_BossFightManager != nullptr) m_BossFightManager->ClearEnemy();
    // The reset also applies a line-up edit that was held back during combat.
    if (m_HeroManager != nullptr) m_HeroManager->ResetHeroes(true);
    Hud([](BattleHud& hud) { hud.PrepareToNewWave(); });
    if (m_BackgroundManager != nullptr) m_BackgroundManager->SetupCampaign(CurrentWorld());
    const PlayerProfile* profile = Profile();
    if (m_CampaignManager != nullptr) m_CampaignManager->InitLevel(profile != nullptr ? profile->GetCurrentLevel() : 1, [] {});
    if (ItemManager* items = ItemManager::Instance()) items->PickUpAllItems();
}

void IngameManager::PrepareBossFight() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBossFightIngameBG();
    if (m_HeroManager != nullptr) m_HeroManager->ResetHeroes(true);
    if (m_CampaignManager != nullptr) m_CampaignManager->ClearCharacter();
    if (m_MineChallengeManager != nullptr) m_MineChallengeManager->ClearEnemy();
    if (m_BossFightManager != nullptr) {
        m_BossFightManager->ClearEnemy();
        PlayerProfile* profile = Profile();
        BossFightData* boss = profile != nullptr ? profile->GetBossFightData() : nullptr;
        if (boss != nullptr)
            m_BossFightManager->Init(*boss);
        else
            host::Log::Error("Boss fight without a boss record: no boss is placed");
    }
    if (m_BackgroundManager != nullptr) m_BackgroundManager->SetupBossFight();
    if (ItemManager* items = ItemManager::Instance()) items->PickUpAllItems();
}

void IngameManager::PrepareMineChallenge() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBossFightIngameBG();
    if (m_HeroManager != nullptr) m_HeroManager->ResetHeroes(true);
    if (m_CampaignManager != nullptr) m_CampaignManager->ClearCharacter();
    if (m_BossFightManager != nullptr) m_BossFightManager->ClearEnemy();
    const PlayerProfile* profile = Profile();
    const int mineID = profile != nullptr ? profile->GetSelectedMineID() : 1;
    if (m_MineChallengeManager != nullptr) m_MineChallengeManager->Init(mineID);
    Hud([](BattleHud& hud) { hud.SetupMineChallenge(); });
    if (m_BackgroundManager != nullptr) m_BackgroundManager->SetupMineBossFight(mineID);
    if (ItemManager* items = ItemManager::Instance()) items->PickUpAllItems();
}

// Changes the campaign level without going back to the start. Unlike StartCampaign it does not
// call ResetField, so the camera and the formations keep their shifts, and the state stays WAIT,
// so Fight is ignored until PrepareFight.
void IngameManager::PrepareNextRoundCampaign(bool isResetHeroPos) {
    IsEndMatch = false;
    m_CurrentPlayState = PlayState::WAIT;
    if (m_HeroManager != nullptr) m_HeroManager->ResetHeroes(isResetHeroPos);
    if (m_CampaignManager != nullptr) m_CampaignManager->ClearCharacter();
    Hud([](BattleHud& hud) { hud.PrepareToNewWave(); });
    if (m_BackgroundManager != nullptr) m_BackgroundManager->SetupCampaign(CurrentWorld());
    const PlayerProfile* profile = Profile();
    if (m_CampaignManager != nullptr) m_CampaignManager->InitLevel(profile != nullptr ? profile->GetCurrentLevel() : 1, nullptr);
    if (ItemManager* items = ItemManager::Instance()) items->PickUpAllItems();
}

void IngameManager::Fight(float power) {
    // Outside the roll there is nothing to start: a press during a level's pause would leave the
    // campaign fighting with nothing to win or lose.
    if (m_CurrentPlayState != PlayState::START_ROLL) return;
    // Set before any unit is told to fight: from now on UpdateLineUp only marks an edit instead of
    // swapping units in the middle of the fight.
    m_CurrentPlayState = PlayState::COMBAT;
    if (m_HeroManager != nullptr) {
        m_HeroManager->HeroFight(power);
        const PlayerProfile* profile = Profile();
        m_HeroManager->SetHeroAttackBooster(profile != nullptr ? profile->GetBonusAttackBooster() : 0.0f);
    }
    switch (m_CurrentGameMode) {
        case GameMode::CAMPAIGN:
            if (m_CampaignManager != nullptr) m_CampaignManager->Fight();
            break;
        case GameMode::MINE_CHALLENGE:
            if (m_MineChallengeManager != nullptr) m_MineChallengeManager->Fight();
            break;
        case GameMode::BOSS_FIGHT:
            if (m_BossFightManager != nullptr) {
                m_BossFightManager->EnemyFight();
                m_BossFightManager->IsInMatch = true;
            }
            break;
    }
    StopAllCoroutines();
}

void IngameManager::Update() {
    if (host::Input::GetKeyDown(host::KeyCode::M) && m_CameraManager != nullptr) m_CameraManager->MoveToNextRound(kScreenShift);
    if (host::Input::GetKeyDown(host::KeyCode::W)) Win();
    if (host::Input::GetMouseButtonDown(0) && !Utilss::IsPointerOverGameObject()) {
        const host::Vector3 pointer = host::Input::mousePosition();
        FindGoldOnTouch({pointer.x, pointer.y});
    }
    // Written anew each frame from the play state, so code that changes the state does not have to
    // switch the tap control as well.
    ActiveTapControl(m_CurrentPlayState == PlayState::COMBAT);
    switch (m_CurrentGameMode) {
        case GameMode::CAMPAIGN:
            if (m_CampaignManager != nullptr) m_CampaignManager->UpdateMode();
            break;
        case GameMode::BOSS_FIGHT:
            if (m_BossFightManager != nullptr) m_BossFightManager->UpdateMode();
            break;
        case GameMode::MINE_CHALLENGE:
            if (m_MineChallengeManager != nullptr) m_MineChallengeManager->UpdateMode();
            break;
    }
}

// The mode, the play state and the units are left as they are here; the HUD only gets the mode for
// its quit view, and QuitMatch does the leaving.
void IngameManager::StopFight() {
    const quintet::GameMode mode = m_CurrentGameMode;
    Hud([mode](BattleHud& hud) { hud.ShowCampaignQuit(mode); });
}

// A campaign quit prepares the current level again without moving the field, while the other modes
// go back to the campaign with a reset field and release the mines.
void IngameManager::QuitMatch() {
    if (m_CurrentGameMode == GameMode::CAMPAIGN) {
        StopCampaignFight();
        return;
    }
    UpdateHeroDamages();
    StartCampaign();
    EventManager::TriggerEvent(Messages::ReleaseAllMine);
}

void IngameManager::StopCampaignFight() {
    UpdateHeroDamages();
    // A level sequence left waiting would prepare a second level over this one.
    StopAllCoroutines();
    PrepareLevel();
}

void IngameManager::QuitBossFight() {
    UpdateHeroDamages();
    StartCampaign();
}

void IngameManager::ClaimBossRewards() {
    if (PlayerProfile* profile = Profile()) profile->ClaimBossRewards();
    if (m_CurrentGameMode == GameMode::BOSS_FIGHT) StartCampaign();
}

// Takes the tally as it stands. ResetHeroes starts a new one, so this has to run before a level is
// prepared, or the HUD would get zeros.
void IngameManager::UpdateHeroDamages() {
    Hud([this](BattleHud& hud) {
        hud.ShowHeroDamage(ShowState::HIDE);
        if (m_HeroManager != nullptr) hud.SetHeroDamages(m_HeroManager->m_InstageTeamDamage);
    });
}

void IngameManager::InitDataTeam1() {
    // Starting from an empty TeamData keeps the bonuses of an earlier call from adding to the new
    // ones; without a profile the team keeps the empty data.
    m_TeamData_1 = TeamData();
    if (PlayerProfile* profile = Profile()) m_TeamData_1.InitClassSkillTree(profile->cp);
}

// The pointers lead to this object's own members. A side that is neither team gives nullptr, which
// GetBonusSkillTreeStat turns into a bonus of 0.
const TeamData* IngameManager::GetTeamData(IngameTeam team) const {
    if (team == IngameTeam::Team1) return &m_TeamData_1;
    if (team == IngameTeam::Team2) return &m_TeamData_2;
    return nullptr;
}

float IngameManager::GetBonusSkillTreeStat(IngameTeam team, StatType stat, Class classType) {
    const TeamData* data = GetTeamData(team);
    return data != nullptr ? data->GetBonusSkillTreeStat(stat, classType) : 0.0f;
}

void IngameManager::UpdateHeroStats() {
    if (m_HeroManager != nullptr) m_HeroManager->UpdateHeroStats();
}

void IngameManager::ActiveTapControl(bool active) {
    if (m_TapControl != nullptr) m_TapControl->IsActive = active;
}

void IngameManager::FindGoldOnTouch(host::Vector2 screenPoint) {
    if (m_MainCamera == nullptr) return;
    const host::Vector3 world = m_MainCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    // One press can hit several overlapping items, and each is picked up. The item component is
    // looked up on the rigidbody's object, which may differ from the collider's, so colliders
    // without a body are passed over.
    for (host::Collider2D* collider : host::Physics2D::OverlapPointAll({world.x, world.y}, m_GoldCastLayerMask)) {
        host::Rigidbody2D* body = collider->attachedRigidbody();
        if (body == nullptr) continue;
        if (IngameItem* item = body->gameObject().GetComponent<IngameItem>()) item->PickUp();
    }
}

void IngameManager::TapAttackEnemy() {
    if (m_TapControl == nullptr || m_MainCamera == nullptr) return;
    m_TapControl->AttackEnemy2(m_MainCamera->ScreenToWorldPoint(host::Input::mousePosition()));
}

int IngameManager::GetInstageEXP() const { return m_HeroManager != nullptr ? m_HeroManager->m_InstageEXP : 0; }

void IngameManager::CheckWin() {
    if (IsGoodToWin()) Win();
}

// The win test comes first, so when the last enemy and the last hero fall together the match
// counts as won, provided the enemy is already dead at the time of the call.
void IngameManager::MarkKillCharacter(IngameTeam team) {
    if (IsGoodToWin()) {
        Win();
        return;
    }
    if (team == IngameTeam::Team2) {
        if (m_CurrentGameMode == GameMode::MINE_CHALLENGE) {
            if (m_MineChallengeManager != nullptr) m_MineChallengeManager->MarkKillCharacter();
        } else if (m_CurrentGameMode == GameMode::CAMPAIGN) {
            if (m_CampaignManager != nullptr && m_CampaignManager->IsGoodToGenerateNextWave())
                m_CampaignManager->GenerateNextWave();
        }
    } else if (team == IngameTeam::Team1) {
        if (m_HeroManager != nullptr && m_HeroManager->IsAllHeroDead()) Lose();
    }
}

bool IngameManager::IsGoodToWin() const {
    switch (m_CurrentGameMode) {
        case GameMode::CAMPAIGN:
            // Every wave must be out before dead enemies count as a win. With 3 waves in total, an
            // empty field at wave 2 is no win yet, nor is one at wave 3 while that wave is still
            // being generated.
            return m_CampaignManager != nullptr && m_CampaignManager->IsGenerateDone &&
                   m_CampaignManager->currentWave >= m_CampaignManager->totalWave && m_CampaignManager->IsAllEnemyDead();
        case GameMode::MINE_CHALLENGE: return m_MineChallengeManager != nullptr && m_MineChallengeManager->IsGoodToWin();
        case GameMode::BOSS_FIGHT: return m_BossFightManager != nullptr && m_BossFightManager->IsGoodToWin();
    }
    return false;
}

void IngameManager::Win() {
    // A match ends once: later kills or calls during the pause return here, until PrepareLevel or
    // PrepareNextRoundCampaign clears the flag.
    if (IsEndMatch) return;
    m_CurrentPlayState = PlayState::WAIT;
    IsEndMatch = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayWinSoundFx();
    UpdateHeroDamages();
    switch (m_CurrentGameMode) {
        case GameMode::MINE_CHALLENGE: StartCoroutine(MineWinSequence()); break;
        case GameMode::BOSS_FIGHT:
            if (m_BossFightManager != nullptr) m_BossFightManager->IsInMatch = false;
            if (PlayerProfile* profile = Profile()) profile->EndBossFight();
            StartCoroutine(BossWinSequence());
            break;
        case GameMode::CAMPAIGN: WinCampaign(); break;
    }
}

void IngameManager::WinCampaign() {
    PlayerProfile* profile = Profile();
    // LevelUp runs before the sequence below is started, which prepares the profile's current
    // level after its first wait. A true result also means that the profile exists, which the last
    // branch relies on.
    const bool newBest = profile != nullptr && profile->LevelUp();
    if (profile != nullptr) profile->UpWinStreak();
    Hud([](BattleHud& hud) { hud.Win(); });
    EventManager::TriggerEvent(Messages::CollectGold);
    StartCoroutine(NextLevelSequence());
    const int best = profile != nullptr ? profile->GetPassedLevel() : 0;
    // The bonus box needs more than two passed levels: 2 shows none, 3 does.
    if (best > 2) Hud([](BattleHud& hud) { hud.ShowWinBonusBox(true); });
    if (!newBest) return;
    // Level 15 is tested first because it is also a multiple of 5: reaching 15 opens the daily
    // gift, while 5, 10 or 20 may bring the rating request. Without a new best neither appears.
    if (best == 15) {
        Hud([](BattleHud& hud) { hud.OnOpenDailyGift(); });
    } else if (best % 5 == 0 && profile->IsGoodToRateGame()) {
        Hud([](BattleHud& hud) { hud.ShowRateGame(); });
    }
}

void IngameManager::Lose() {
    if (IsEndMatch) return;
    m_CurrentPlayState = PlayState::WAIT;
    IsEndMatch = true;
    UpdateHeroDamages();
    switch (m_CurrentGameMode) {
        case GameMode::CAMPAIGN: LoseCampaign(); break;
        case GameMode::MINE_CHALLENGE: StartCoroutine(MineLoseSequence()); break;
        case GameMode::BOSS_FIGHT:
            EventManager::TriggerEvent(Messages::CollectGold);
            if (m_BossFightManager != nullptr) m_BossFightManager->IsInMatch = false;
            StartCoroutine(BossLoseSequence());
            break;
    }
}

void IngameManager::LoseCampaign() {
    PlayerProfile* profile = Profile();
    // Read before WaveDown, so the try below is booked on the level just lost, even if that call
    // changes the current level.
    const int level = profile != nullptr ? profile->GetCurrentLevel() : 1;
    if (m_CampaignManager != nullptr) m_CampaignManager->MarkLose();
    Hud([](BattleHud& hud) { hud.Lose(); });
    if (profile != nullptr) profile->WaveDown();
    EventManager::TriggerEvent(Messages::CollectGold);
    // Only a level not passed before counts: losing level 8 with 7 passed adds a try, losing level
    // 6 does not.
    if (profile != nullptr && profile->GetPassedLevel() < level) profile->IncreaseTryTimeBeforeWin(level);
    StartCoroutine(StepBackSequence());
}

void IngameManager::FollowCameraWithPlatform() {
    if (m_BackgroundManager != nullptr && m_CameraManager != nullptr)
        m_BackgroundManager->SetPlatformPosition(m_CameraManager->Transform().position());
}

// Paces the way to the next level: at least five seconds from the win to the roll, as 1 + 1 + 3.
// The state is WAIT all that time, and stopping the coroutines ends the sequence wherever it
// waits.
host::Coroutine IngameManager::NextLevelSequence() {
    Hud([](BattleHud& hud) { hud.ShowWinIcon(true); });
    // The enemy slots move on first, so that InitLevel, a second later, can place the new enemies
    // on the next screen before the heroes and the camera set out.
    if (m_CampaignManager != nullptr && m_CampaignManager->m_EnemyPoisitons != nullptr)
        m_CampaignManager->m_EnemyPoisitons->SetupNextRoundPosition();
    co_await host::WaitForSeconds{1.0f};
    // The hero formation still holds the old screen here, so a hero swapped in by a waiting edit
    // appears there and then moves over with the rest.
    PrepareNextRoundCampaign(false);
    co_await host::WaitForSeconds{1.0f};
    host::Log::Info("Move To Next Round");
    if (m_CameraManager != nullptr) m_CameraManager->MoveToNextRound(kScreenShift);
    if (m_HeroManager != nullptr) {
        // The slots are shifted before the heroes change to the moving state, so that a target
        // read from the formation is the new one.
        if (m_HeroManager->m_HeroPoisitons != nullptr) m_HeroManager->m_HeroPoisitons->SetupNextRoundPosition();
        m_HeroManager->MoveToNextRound();
    }
    co_await host::WaitForSeconds{3.0f};
    while (m_CampaignManager != nullptr && !m_CampaignManager->IsGenerateDone) co_await host::NextFrame{};
    // The roll opens only once the level stands: the loop above goes on frame by frame while it is
    // still being generated.
    PrepareFight();
    FollowCameraWithPlatform();
    Hud([](BattleHud& hud) { hud.ShowWinIcon(false); });
}

host::Coroutine IngameManager::StepBackSequence() {
    Hud([](BattleHud& hud) { hud.ShowLoseIcon(true); });
    m_CurrentPlayState = PlayState::WAIT;
    // Coroutines of the campaign manager would otherwise go on working for the lost level during
    // the step back.
    if (m_CampaignManager != nullptr) m_CampaignManager->StopAllCoroutines();
    // The hero slots move back at once and the enemy slots half a second later, both before the
    // level is prepared, so both sides are placed from the earlier screen's slots. The roll opens
    // two seconds after the loss, as 0.5 + 1.5.
    if (m_HeroManager != nullptr && m_HeroManager->m_HeroPoisitons != nullptr)
        m_HeroManager->m_HeroPoisitons->SetupPreviousRoundPosition();
    co_await host::WaitForSeconds{0.5f};
    if (m_CampaignManager != nullptr && m_CampaignManager->m_EnemyPoisitons != nullptr)
        m_CampaignManager->m_EnemyPoisitons->SetupPreviousRoundPosition();
    if (m_CameraManager != nullptr) m_CameraManager->MoveToPreviousRound(kScreenShift);
    co_await host::WaitForSeconds{1.5f};
    PrepareNextRoundCampaign(false);
    PrepareFight();
    FollowCameraWithPlatform();
    Hud([](BattleHud& hud) { hud.ShowLoseIcon(false); });
}

host::Coroutine IngameManager::BossWinSequence() {
    co_await host::WaitForSeconds{3.0f};
    // The tally is read after the pause, which works because it is kept until the next level is
    // prepared or the line-up is refreshed.
    Hud([this](BattleHud& hud) { hud.ShowWinBossFight(m_HeroManager != nullptr ? m_HeroManager->m_InstageTeamDamage : std::vector<HeroDamaged>{}); });
    EventManager::TriggerEvent(Messages::ReleaseAllMine);
}

host::Coroutine IngameManager::BossLoseSequence() {
    co_await host::WaitForSeconds{3.0f};
    Hud([this](BattleHud& hud) { hud.ShowLoseBossFight(m_HeroManager != nullptr ? m_HeroManager->m_InstageTeamDamage : std::vector<HeroDamaged>{}); });
    EventManager::TriggerEvent(Messages::ReleaseAllMine);
}

host::Coroutine IngameManager::MineWinSequence() {
    co_await host::WaitForSeconds{3.0f};
    if (m_MineChallengeManager != nullptr) m_MineChallengeManager->Win();
    EventManager::TriggerEvent(Messages::ReleaseAllMine);
}

host::Coroutine IngameManager::MineLoseSequence() {
    co_await host::WaitForSeconds{3.0f};
    if (m_MineChallengeManager != nullptr) m_MineChallengeManager->Lose();
    EventManager::TriggerEvent(Messages::ReleaseAllMine);
}

// Bonuses are percentages that add up before they are applied; they do not multiply each other.
// With double resource, an active booster and a streak bonus of 10, an amount of 100 gives 100 +
// 210 = 310. The gain goes into this match's count and back to the caller; the profile itself is
// not changed here.
BigNumber IngameManager::AddGold(BigNumber amount) {
    const PlayerProfile* profile = Profile();
    float percent = 0.0f;
    if (profile != nullptr) {
        if (profile->IsDoubleResource()) percent += 100.0f;
        if (profile->IsActiveGoldBoosterTime()) percent += 100.0f;
        percent += profile->GetBonusWinstreakGold();
    }
    const BigNumber gain = amount + amount * BigNumber(percent / 100.0f);
    m_InstageGoldEarn = m_InstageGoldEarn + gain;
    return gain;
}

void IngameManager::DropGoldFromEnemy(BigNumber amount, host::Vector3 position) {
    PrefabManager* prefabs = PrefabManager::Instance();
    if (prefabs == nullptr) return;
    const int count = host::Random::Range(1, 4);
    // The amount is split, not multiplied: 90 with a count of 3 gives three coins of 30. When the
    // pool has no coin to give, the drop ends there.
    const BigNumber share = amount / BigNumber(count);
    for (int i = 0; i < count; ++i) {
        host::GameObject* coin = prefabs->SpawnPool("GoldDrop", position);
        if (coin == nullptr) return;
        if (auto* drop = coin->GetComponent<ItemGoldDrop>()) drop->Setup(share);
    }
}

void IngameManager::DropRandomItem(int level, EnemyType enemyType, host::Vector3 position) {
    if (m_CurrentGameMode != GameMode::BOSS_FIGHT) return;
    const GameData* data = GameData::m_Instance;
    PlayerProfile* profile = Profile();
    if (data == nullptr || profile == nullptr) return;
    // Ordinary enemies have no table and drop nothing. Of the rest, BIG_BOSS draws from the boss
    // rates and BOSS from the campaign rates of the level.
    const ItemDropRate* table = enemyType == EnemyType::BIG_BOSS ? data->GetBossDropRate(level)
                                : enemyType == EnemyType::BOSS   ? data->GetCampaignDropRate(level)
                                                                 : nullptr;
    if (table == nullptr) return;
    const EquipItemConfigData* config = data->GetRandomItemByRarity(table->GetRarityItem());
    if (config == nullptr) return;
    const auto race = static_cast<Race>(host::Random::Range(1, 5));
    // The item goes to the profile before any card appears, so a missing card costs the picture
    // and not the item.
    EquipItemData* item = profile->AddNewItem(config->id, config->equipmentType, race);
    if (item == nullptr) return;
    PrefabManager* prefabs = PrefabManager::Instance();
    host::GameObject* card = prefabs != nullptr ? prefabs->SpawnPool("EquipItemDrop", position) : nullptr;
    if (card == nullptr) return;
    if (auto* drop = card->GetComponent<EquipItemDrop>()) drop->Setup(*item);
}

void IngameManager::AddDamageDeal(IngameTeam team, int heroID, Class classType, BigNumber damage) {
    if (team == IngameTeam::Team2 && m_HeroManager != nullptr) m_HeroManager->AddDamageDeal(heroID, classType, damage);
}

host::GameObject* IngameManager::PutEffect(std::string_view effectName, host::Vector3 position) {
    PrefabManager* prefabs = PrefabManager::Instance();
    host::GameObject* effect = prefabs != nullptr ? prefabs->SpawnPool(effectName, position) : nullptr;
    if (effect != nullptr) effect->transform().SetLocalPosition(position);
    return effect;
}

void IngameManager::PutEffectImpact(std::string_view effectName, host::Vector3 hitPoint) {
    if (effectName == kNoEffect) return;
    PrefabManager* prefabs = PrefabManager::Instance();
    // Depth is dropped: an impact is put at z 0, whatever the depth of the hit.
    const host::Vector3 at{hitPoint.x, hitPoint.y, 0.0f};
    host::GameObject* effect = prefabs != nullptr ? prefabs->SpawnPool(effectName, at) : nullptr;
    if (effect != nullptr) effect->transform().SetPosition(at);
}

void IngameManager::PutTextDamage(BigNumber damage, host::Vector3 hitPoint, DamageType type) {
    FloatingNumbers::PutTextDamage(damage, hitPoint, type);
}

void IngameManager::PutMiss(host::Vector3 hitPoint, DamageType /*type*/) {
    // A small scatter keeps misses at the same spot from covering each other: a hit at (2, 1)
    // shows between 1.9 and 2.1 across and between 1.0 and 1.2 up.
    const float r1 = host::Random::Range(-0.1f, 0.1f);
    const float r3 = host::Random::Range(0.0f, 0.2f);
    PutEffect("Effect_Miss", {hitPoint.x + r1, hitPoint.y + r3, hitPoint.z});
}

void IngameManager::PutEffectHeal(BigNumber healPoint, host::Vector3 position) {
    FloatingNumbers::PutEffectHeal(healPoint, position);
}

void IngameManager::PutTextGold(BigNumber gold, host::Vector3 hitPoint) { FloatingNumbers::PutTextGold(gold, hitPoint); }

// Only x is taken from the position: the effect appears at the fixed summon height, so flying and
// ground heroes get it on the same line.
void IngameManager::PutSummonEffect(host::Vector3 position) { PutEffectImpact("Effect_Summon", {position.x, kSummonY, 0.0f}); }

void IngameManager::PutEffectLevelUp(host::Vector3 position) { PutEffect("Effect_LevelUp", position); }

void IngameManager::PutEffectLevelUp(int slotID, int heroID, Class classType) {
    if (m_HeroManager != nullptr)
        for (const host::Vector3 at : m_HeroManager->GetLevelUpPositions(slotID, heroID, classType)) PutEffectLevelUp(at);
    // Played once per call, however many heroes match, and also when none does.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayLevelUpFx();
}

host::Transform* IngameManager::GoldIconAnchor() {
    host::Transform* anchor = nullptr;
    // The lambda writes to the local by reference, so it has to run before the return; without a
    // HUD to answer, the result stays nullptr.
    Hud([&anchor](BattleHud& hud) { anchor = hud.GoldIconPos(); });
    return anchor;
}

host::Transform* IngameManager::InventoryButtonAnchor() {
    host::Transform* anchor = nullptr;
    Hud([&anchor](BattleHud& hud) { anchor = hud.InventoryButtonPos(); });
    return anchor;
}

}  // namespace quintet
