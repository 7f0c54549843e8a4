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
#include "ui/hud/PanelIngame.h"

namespace quintet {

float HeadlessPilot::DrawMultiplier() {
    int draw = host::Random::Range(0, 100);
    for (const Odds& odds : kOdds) {
        if (draw < odds.percent) return odds.multiplier;
        draw -= odds.percent;
    }
    return kOdds[0].multiplier;
}

void HeadlessPilot::OnRollStarted(PanelIngame& hud) {
    m_Hud = host::Ref<PanelIngame>(hud);
    m_RollLeft = host::Random::Range(kShortestRoll, kLongestRoll);
}

void HeadlessPilot::Update() {
    IngameManager* director = IngameManager::Instance();
    if (director == nullptr) return;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (m_RollLeft >= 0.0f) {
        m_RollLeft -= host::Time::deltaTime();
        PanelIngame* hud = m_Hud.Get();
        if (m_RollLeft < 0.0f && hud != nullptr && director->CurrentPlayState() == PlayState::START_ROLL) {
            m_FightLevel = profile != nullptr ? profile->wv : 0;
            m_FightStart = host::Time::timeAsDouble();
            m_GoldAtStart = director->GetInstageGold();
            m_InFight = true;
            m_TapLeft = kTapInterval;
            hud->SetRollValue(DrawMultiplier());
            hud->StartFight();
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
