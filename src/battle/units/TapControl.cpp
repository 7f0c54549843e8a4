/*
 * Turns presses and a booster timer into lightning strikes. Update decides whether a strike is due
 * and where from; both kinds then go through Strike, which finds the target, draws the line and
 * deals the damage. A player's strike clears IsReady, and the coroutine that hides its line sets
 * it again 0.05 s later, so Update reads no press and runs no auto strike until then.
 */
#include "battle/units/TapControl.h"

#include "battle/units/IngameEntityManager.h"
#include "battle/units/IngameObject.h"
#include "battle/units/ThunderEffect.h"
#include "core/Utilss.h"
#include "core/Yielders.h"
#include "host/input/Input.h"
#include "host/media/Camera.h"
#include "host/random/Random.h"
#include "host/time/Time.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

void TapControl::Awake() {
    if (m_ThunderEffect != nullptr) m_ThunderEffect->gameObject().SetActive(false);
    if (m_ThunderEffect2 != nullptr) m_ThunderEffect2->gameObject().SetActive(false);
    m_TapInfo.characterID = 0;
    m_TapInfo.damageType = DamageType::TAP;
    m_TapInfo.classType = Class::NONE;
}

void TapControl::Show(host::GameObject* object, bool show) {
    if (object != nullptr && object->activeSelf() != show) object->SetActive(show);
}

bool TapControl::IsBoosterRunning() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr && profile->IsActiveAutoTapBoosterTime();
}

void TapControl::Update() {
    const bool wasActive = m_WasActive;
    // Stored ahead of the early return, so that inactive frames are recorded too and wasActive is
    // the state at the previous Update.
    m_WasActive = IsActive;
    const bool booster = IsBoosterRunning();
    if (!IsActive || !IsReady) {
        Show(m_TextTapTutorial, false);
        Show(m_LightningBall, booster);
        return;
    }
    Show(m_TextTapTutorial, m_TapTime > 0);
    if (wasActive && host::Input::GetMouseButtonDown(0) && !Utilss::IsPointerOverGameObject()) {
        const host::Camera* camera = m_MainCamera != nullptr ? m_MainCamera : host::Camera::main();
        const host::Vector3 screen = host::Input::mousePosition();
        const host::Vector3 p = camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
        AttackEnemy2(p);
        // Counts from 3 down to 0, so the tutorial text goes after the third tap that struck.
        if (m_TapTime > 0) --m_TapTime;
    }
    if (booster) {
        Show(m_TextTapTutorial, false);
        Show(m_LightningBall, true);
        m_AutoTapTime -= host::Time::deltaTime();
        if (m_AutoTapTime <= 0.0f) {
            AttackEnemy(m_LightningBall != nullptr ? m_LightningBall->transform().position() : host::Vector3{});
            // Reset to the rate instead of added to, so one Update makes at most one auto strike:
            // a frame of 0.35 s at a rate of 0.1 still gives one.
            m_AutoTapTime = m_AutoTapRate;
        }
        return;
    }
    Show(m_LightningBall, false);
}

void TapControl::Strike(host::Vector3 pos, bool player) {
    IngameObject* target = IngameEntityManager::Instance().GetNearestEnemy(pos, IngameTeam::Team1);
    host::Vector3 end = pos;
    if (target != nullptr) {
        const host::Vector3 at = target->transform().position();
        // The bolt ends 0.25 to 0.75 above the target's position, at a random height. With no
        // target it ends where it starts.
        end = {at.x, at.y + host::Random::Range(0.25f, 0.75f), 0.0f};
    }
    if (player) {
        ActiveLightningLine2(pos, end);
    } else {
        ActiveLightningLine(pos, end);
    }
    if (target == nullptr) return;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Without a profile the hit still lands, with a default BigNumber as its damage.
    target->OnHit(profile != nullptr ? profile->GetTapDamage() : BigNumber(), end, m_TapInfo);
}

void TapControl::AttackEnemy2(host::Vector3 pos) {
    IsReady = false;
    Strike(pos, true);
}

void TapControl::AttackEnemy(host::Vector3 pos) { Strike(pos, false); }

void TapControl::ActiveLightningLine(host::Vector3 start, host::Vector3 end) {
    if (m_ThunderEffect != nullptr) {
        m_ThunderEffect->gameObject().SetActive(true);
        m_ThunderEffect->Setup({start.x, start.y, 0.0f}, {end.x, end.y, 0.0f});
    }
    StartCoroutine(onHideLightningLine());
}

void TapControl::ActiveLightningLine2(host::Vector3 start, host::Vector3 end) {
    if (m_ThunderEffect2 != nullptr) {
        m_ThunderEffect2->gameObject().SetActive(true);
        m_ThunderEffect2->Setup({start.x, start.y, 0.0f}, {end.x, end.y, 0.0f});
    }
    // Started even when there is no effect object, because this coroutine is what sets IsReady
    // again; without it no further tap would be read.
    StartCoroutine(onHideLightningLine2());
}

host::Coroutine TapControl::onHideLightningLine() {
    co_await Yielders::Get(0.05f);
    if (m_ThunderEffect != nullptr) m_ThunderEffect->gameObject().SetActive(false);
}

host::Coroutine TapControl::onHideLightningLine2() {
    co_await Yielders::Get(0.05f);
    if (m_ThunderEffect2 != nullptr) m_ThunderEffect2->gameObject().SetActive(false);
    IsReady = true;
}

}  // namespace quintet
