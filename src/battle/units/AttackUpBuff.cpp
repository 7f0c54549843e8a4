/*
 * Raises the carrier's outgoing damage by value, then subtracts that same value at the end, so
 * value must not change while it runs.
 */
#include "battle/units/AttackUpBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void AttackUpBuff::StartBuff() {
    if (owner == nullptr) return;
    owner->AddBonusOutDamage(value);
    Show(PutHeadEffect("Effect_AttackUp"), m_AffectedTime + 0.5f);
}

void AttackUpBuff::EndBuff() {
    Buff::EndBuff();
    if (owner != nullptr) {
    owner->SubtractBonusOutDamage(value);
    }
    ClearEffect();
}

}  // namespace quintet
