/*
 * Explodes a bullet in place on touching a platform: Execute shuts the collider, plays the blast
 * and parks the bullet in the waiting state.
 */
#include "battle/units/BulletMeteor.h"

#include "battle/units/BulletStates.h"
#include "host/anim/Animator.h"
#include "host/log/Log.h"
#include "host/physics/Collider2D.h"

namespace quintet {

void BulletMeteor::Execute() {
    host::Log::Info("Execute");
    if (m_Collider != nullptr) m_Collider->SetEnabled(false);
    IsDealDamage = true;
    if (m_Animator != nullptr) m_Animator->SetTrigger("Explode");
    m_StateMachine.ChangeState(&BulletWaitingState::Instance());
}

void BulletMeteor::OnExecuteTriggerEnter2D(host::Collider2D& other) {
    Bullet::OnExecuteTriggerEnter2D(other);
    // IsDealDamage, set by Execute, keeps a second contact from exploding it again.
    if (!IsDealDamage && other.CompareTag("Platform")) Execute();
}

}  // namespace quintet
