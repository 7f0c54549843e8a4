/*
 * Opens the fight first, then switches the state machine to the HeroAttackState instance.
 */
#include "battle/units/Mage.h"

#include "battle/units/HeroAttackState.h"

namespace quintet {

void Mage::Fight() {
    OpenFight();
    GetStateMachine().ChangeState(HeroAttackState::Instance());
}

}  // namespace quintet
