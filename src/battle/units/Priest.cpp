/*
 * Enters the attack state when a fight opens; Reset zeroes gravity after the base reset, so its
 * zero is the last word.
 */
#include "battle/units/Priest.h"

#include "battle/units/HeroAttackState.h"
#include "host/physics/Rigidbody2D.h"

namespace quintet {

void Priest::Fight() {
    OpenFight();
    GetStateMachine().ChangeState(HeroAttackState::Instance());
}

void Priest::Reset() {
    Hero::Reset();
    if (m_Rigidbody != nullptr) m_Rigidbody->gravityScale = 0.0f;
}

}  // namespace quintet
