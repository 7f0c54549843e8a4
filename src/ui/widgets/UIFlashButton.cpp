/*
 * Counts m_Time down by frame time and fires the animator's "Flash" trigger once it reaches zero.
 */
#include "ui/widgets/UIFlashButton.h"

#include "host/anim/Animator.h"
#include "host/object/GameObject.h"
#include "host/random/Random.h"
#include "host/time/Time.h"

namespace quintet {

void UIFlashButton::Awake() { m_FlashAnimator = gameObject().GetComponent<host::Animator>(); }

void UIFlashButton::OnEnable() { m_Time = host::Random::Range(0.0f, kPeriod); }

void UIFlashButton::Update() {
    m_Time -= host::Time::deltaTime();
    if (m_Time > 0.0f) return;
    // Restarts from the full period and drops any overshoot: at -0.02 the next flash is still 5 s
    // away.
    m_Time = kPeriod;
    if (m_FlashAnimator != nullptr) m_FlashAnimator->SetTrigger("Flash");
}

}  // namespace quintet
