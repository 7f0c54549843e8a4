/*
 * Plays the battle without a person: it waits out each roll, presses Space, taps enemies during
 * combat and reports the result. Update is a small state machine run once a frame, and its flags
 * carry a roll from armed to pressed, then to a fight, then to finishing a special match. The
 * mode, level, time and gold noted at the press are what EndFight later measures against. Boss and
 * mine matches take the extra finishing step, in which HeadlessChallenges brings the game back to
 * the campaign.
 */
#include "game/HeadlessPilot.h"

#include "battle/flow/BossFightManager.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/MineChallengeManager.h"
#include "battle/flow/faces/BattleHud.h"
#include "battle/units/IngameEntityManager.h"
#include "battle/units/IngameObject.h"
#include "host/engine/Seam.h"
#include "host/input/Input.h"
#include "host/media/Camera.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/random/Random.h"
#include "host/time/Time.h"
#include "profile/boss/BossFightData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

void HeadlessPilot::Update() {
    IngameManager* director = IngameManager::Instance();
    if (director == nullptr) return;
    if (m_FinishingMatch) {
        // Asked again every frame until it answers true; no roll or tap is handled meanwhile.
        if (!m_Challenges.FinishMatch(m_FightMode, m_LastWon)) return;
        m_FinishingMatch = false;
    }
    // A special match that ended without these hands on it (started under a pressed roll): its
    // result popup still waits for them.
    if (!m_InFight && director->GameMode() != GameMode::CAMPAIGN && director->IsEndMatch) {
        m_FightMode = director->GameMode();
        m_LastWon = IsWon(*director);
        m_FinishingMatch = true;
        return;
    }
    PlayerProfile* profile = ProfileManager::MyProfile();
    const PlayState state = director->CurrentPlayState();
    if (state == PlayState::START_ROLL) {
        if (!m_RollArmed) {
            if (bossTriesOnly && !m_InFight && director->GameMode() == GameMode::CAMPAIGN) {
                // The roll's own timer would start the campaign level while a video plays.
                host::Seam<BattleHud>::Call([](BattleHud& hud) { hud.HoldRoll(true); });
                // The result is not needed: a started fight changes the game mode, so the next
                // frame passes this branch and arms the roll.
                m_Challenges.TryBossFight();
                return;
            }
            // Between two campaign levels the player may tap the boss button or the mine tab.
            // After a boss fight or a mine challenge one campaign level comes first.
            if (!m_InFight && director->GameMode() == GameMode::CAMPAIGN && !m_AfterChallenge && m_Challenges.TryStart())
                return;
            // Cleared as the campaign roll after a challenge is armed, so the roll after that one
            // may start a challenge again.
            m_AfterChallenge = false;
            m_RollArmed = true;
            m_Pressed = false;
            m_RollLeft = host::Random::Range(kShortestRoll, kLongestRoll);
        }
        m_RollLeft -= host::Time::deltaTime();
        // The wait runs in frame steps: 0.25 s at 0.1 s a frame leaves 0.15, 0.05, then -0.05, and
        // the key is queued on the third frame. If the roll is still on after kPressAgain, the key
        // is queued again.
        if (m_RollLeft < 0.0f) {
            if (!m_Pressed) {
                // Only the first press of a roll takes these starting values; a repeated press
                // must not move them.
                m_FightMode = director->GameMode();
                m_FightLevel = profile == nullptr ? 0
                               : m_FightMode == GameMode::MINE_CHALLENGE ? profile->GetSelectedMineID()
                                                                         : profile->wv;
                m_FightStart = host::Time::timeAsDouble();
                m_GoldAtStart = director->GetInstageGold();
            }
            m_Pressed = true;
            m_RollLeft = kPressAgain;
            host::Input::QueueKeyDown(host::KeyCode::Space);
        }
    } else if (m_RollArmed) {
        m_RollArmed = false;
        // A roll that ended without this press, or went anywhere but into combat, does not start a
        // fight here.
        if (m_Pressed && state == PlayState::COMBAT) {
            m_InFight = true;
            m_TapLeft = kTapInterval;
        }
    }
    if (!m_InFight) return;
    // The boss fight's time-up goes straight back to the campaign, with no end of match.
    if (director->GameMode() != m_FightMode) {
        // Counted as a loss. m_FightMode still holds the special mode, so the finishing step
        // follows.
        EndFight(false);
        return;
    }
    if (director->CurrentPlayState() == PlayState::COMBAT) {
        m_TapLeft -= host::Time::deltaTime();
        if (m_TapLeft <= 0.0f) {
            // Adding keeps the overshoot: a tap 0.02 s late makes the next one due 0.02 s sooner,
            // so the average rate holds.
            m_TapLeft += kTapInterval;
            Tap();
        }
        return;
    }
    if (!director->IsEndMatch) return;
    // A campaign win shows in the profile's level: pressed at 7, a value of 8 is a win and 7 is a
    // loss.
    EndFight(m_FightMode == GameMode::CAMPAIGN ? profile != nullptr && profile->wv > m_FightLevel : IsWon(*director));
}

// Answers for boss and mine matches only; a campaign level always gives false, so its result has
// to come from the profile.
bool HeadlessPilot::IsWon(const IngameManager& director) {
    switch (director.GameMode()) {
        case GameMode::BOSS_FIGHT:
            return director.m_BossFightManager != nullptr && director.m_BossFightManager->IsGoodToWin();
        case GameMode::MINE_CHALLENGE:
            return director.m_MineChallengeManager != nullptr && director.m_MineChallengeManager->IsGoodToWin();
        case GameMode::CAMPAIGN: break;
    }
    return false;
}

// Works from m_FightMode and not the director's mode, which may already be back at the campaign.
void HeadlessPilot::EndFight(bool won) {
    IngameManager* director = IngameManager::Instance();
    PlayerProfile* profile = ProfileManager::MyProfile();
    m_InFight = false;
    m_LastWon = won;
    m_FinishingMatch = m_FightMode != GameMode::CAMPAIGN;
    m_AfterChallenge = m_FinishingMatch;
    LevelResult result;
    result.mode = m_FightMode;
    result.level = m_FightLevel;
    result.won = won;
    result.seconds = host::Time::timeAsDouble() - m_FightStart;
    if (director != nullptr) result.gold = director->GetInstageGold() - m_GoldAtStart;
    if (const BossFightData* boss = profile != nullptr ? profile->GetBossFightData() : nullptr;
        boss != nullptr && m_FightMode == GameMode::BOSS_FIGHT)
        result.bossHP = boss->GetCurrentHPProgressString();
    // Called last, with the flags already set, and before the result popup of a special match is
    // handled.
    if (onLevelEnded) onLevelEnded(result);
}

// A finger down and up at the nearest enemy's place on screen.
void HeadlessPilot::Tap() {
    host::Camera* camera = host::Camera::main();
    if (camera == nullptr) return;
    IngameObject* enemy = IngameEntityManager::Instance().GetNearestCharacterTeam2(camera->transform().position());
    // With no enemy on the field this tap is dropped, and the next try comes an interval later.
    if (enemy == nullptr) return;
    const host::Vector3 screen = camera->WorldToScreenPoint(enemy->transform().position());
    host::Input::QueueTap({screen.x, screen.y}, host::TouchPhase::Began);
}

}  // namespace quintet
