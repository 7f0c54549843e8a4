/*
 * Begins a fight with OpenFight, then switches the state machine to chasing.
 */
#include "battle/units/Warrior.h"

#include "battle/units/HeroChaseEnemyState.h"

namespace quintet {

void Warrior::Fight() {
    OpenFight();
    GetStateMachine().ChangeState(HeroChaseEnemyState::Instance());
}

}  // namespace quintet
