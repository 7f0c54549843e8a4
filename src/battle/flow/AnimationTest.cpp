/*
 * Turns mouse presses into attack triggers and a playback speed. SetAttackSpeed is the single path
 * to the animator's speed, so the clamp applies to each change.
 */
#include "battle/flow/AnimationTest.h"

#include <algorithm>
#include <cmath>

#include "host/anim/Animator.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/text/FloatText.h"
#include "host/time/Time.h"

namespace quintet {

void AnimationTest::Update() {
    // The field starts at 0 and the clamp lifts it straight to 1, so the first frame already gives
    // the animator a speed.
    if (m_AttackSpeed < kMinSpeed) SetAttackSpeed(std::min(kMinSpeed, m_AttackSpeed + host::Time::deltaTime()));
    if (!host::Input::GetMouseButtonDown(0)) return;
    if (m_Animator != nullptr) m_Animator->SetTrigger("Attack");
    const float now = host::Time::time();
    if (++m_CurrentAttackCount == 1) {
        m_AttackSpeedCountingTime1 = now;
        SetAttackSpeed(kMinSpeed);  // one press gives no rhythm yet
        return;
    }
    m_AttackSpeedCountingTime2 = now;
    const float gap = std::fabs(m_AttackSpeedCountingTime1 - m_AttackSpeedCountingTime2);
    // A gap of 0.25 s gives 4, 0.1 s gives 10 and is clamped to 5; a zero gap would divide by
    // zero.
    SetAttackSpeed(gap > 0.0f ? 1.0f / gap : kMaxSpeed);
}

void AnimationTest::SetAttackSpeed(float speed) {
    host::Log::Info("Attack Speed " + host::ShortestFloatText(speed));
    m_AttackSpeed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    if (m_Animator != nullptr) m_Animator->SetFloat("AttackSpeed", m_AttackSpeed);
}

}  // namespace quintet
