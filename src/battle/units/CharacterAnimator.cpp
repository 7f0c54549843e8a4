/*
 * Forwards animation events to m_Character and ignores them while it is null: both strike events
 * call Attack, End calls AttackDone, and Fade_In sets gravityScale to 1 before it calls FadeOut.
 */
#include "battle/units/CharacterAnimator.h"

#include "battle/units/Character.h"
#include "host/physics/Rigidbody2D.h"

namespace quintet {

void CharacterAnimator::Hit() {
    if (m_Character != nullptr) m_Character->Attack();
}

void CharacterAnimator::Skill() {
    if (m_Character != nullptr) m_Character->Attack();
}

void CharacterAnimator::End() {
    if (m_Character != nullptr) m_Character->AttackDone();
}

void CharacterAnimator::Fade_In() {
    if (m_Character == nullptr) return;
    if (m_Character->m_Rigidbody != nullptr) m_Character->m_Rigidbody->gravityScale = 1.0f;
    m_Character->FadeOut();
}

}  // namespace quintet
