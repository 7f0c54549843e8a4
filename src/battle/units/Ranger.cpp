/*
 * Enters the attack state when a fight opens; OnAttackStart sets its target after the base call,
 * replacing one chosen there.
 */
#include "battle/units/Ranger.h"

#include "battle/units/HeroAttackState.h"
#include "battle/units/IngameEntityManager.h"

namespace quintet {

void Ranger::Fight() {
    OpenFight();
    GetStateMachine().ChangeState(HeroAttackState::Instance());
}

void Ranger::OnAttackStart() {
    Hero::OnAttackStart();
    SetTarget(IngameEntityManager::Instance().GetNearestEnemy(transform(), m_IngameTeam));
}

}  // namespace quintet
