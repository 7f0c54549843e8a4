/*
 * Adds value to the carrier's outgoing damage reduction and subtracts it at the end; the periodic
 * damage is left to the base class.
 */
#include "battle/units/PoisonBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void PoisonBuff::StartBuff() {
    if (owner == nullptr) return;
    owner->AddReduceOutDamage(value);
    Show(PutBodyEffect("Effect_Poison"), m_AffectedTime);
}

void PoisonBuff::EndBuff() {
    Buff::EndBuff();
    if (owner != nullptr) owner->SubtractReduceOutDamage(value);
    ClearEffect();
}

}  // namespace quintet
