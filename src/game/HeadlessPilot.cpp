#include "game/HeadlessPilot.h"

#include "battle/flow/IngameManager.h"
#include "battle/units/IngameEntityManager.h"
#include "battle/units/IngameObject.h"
#include "host/input/Input.h"
#include "host/media/Camera.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/random/Random.h"
#include "host/time/Time.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

void HeadlessPilot::Update() {
    IngameManager* director = IngameManager::Instance();
    if (director == nullptr) return;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const PlayState state = director->CurrentPlayState();
    if (state == PlayState::START_ROLL) {
        if (!m_RollArmed) {
            m_RollArmed = true;
            m_Pressed = false;
            m_RollLeft = host::Random::Range(kShortestRoll, kLongestRoll);
        }
        m_RollLeft -= host::Time::deltaTime();
        if (m_RollLeft < 0.0f) {
            if (!m_Pressed) {
                m_FightLevel = profile != nullptr ? profile->wv : 0;
                m_FightStart = host::Time::timeAsDouble();
                m_GoldAtStart = director->GetInstageGold();
            }
            m_Pressed = true;
            m_RollLeft = kPressAgain;
            host::Input::QueueKeyDown(host::KeyCode::Space);
        }
    } else if (m_RollArmed) {
        m_RollArmed = false;
        if (m_Pressed && state == PlayState::COMBAT) {
            m_InFight = true;
            m_TapLeft = kTapInterval;
        }
    }
    if (!m_InFight) return;
    if (director->CurrentPlayState() == PlayState::COMBAT) {
        m_TapLeft -= host::Time::deltaTime();
        if (m_TapLeft <= 0.0f) {
            m_TapLeft += kTapInterval;
            Tap();
        }
        return;
    }
    if (!director->IsEndMatch) return;
    m_InFight = false;
    LevelResult result;
    result.level = m_FightLevel;
    result.won = profile != nullptr && profile->wv > m_FightLevel;
    result.seconds = host::Time::timeAsDouble() - m_FightStart;
    result.gold = director->GetInstageGold() - m_GoldAtStart;
    if (onLevelEnded) onLevelEnded(result);
}

// A finger down and up at the nearest enemy's place on screen.
void HeadlessPilot::Tap() {
    host::Camera* camera = host::Camera::main();
    if (camera == nullptr) return;
    IngameObject* enemy = IngameEntityManager::Instance().GetNearestCharacterTeam2(camera->transform().position());
    if (enemy == nullptr) return;
    const host::Vector3 screen = camera->WorldToScreenPoint(enemy->transform().position());
    host::Input::QueueTap({screen.x, screen.y}, host::TouchPhase::Began);
}

}  // namespace quintet
