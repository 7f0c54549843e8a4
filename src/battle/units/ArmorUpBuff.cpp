/*
 * Adds value to the carrier's damage reduction at the start and subtracts it at the end, so value
 * must stay unchanged in between.
 */
#include "battle/units/ArmorUpBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void ArmorUpBuff::StartBuff() {
    if (owner == nullptr) return;
    owner->AddReduceInDamage(value);
    Show(PutHeadEffect("Effect_ArmorUp"), m_AffectedTime + 0.5f);
}

void ArmorUpBuff::EndBuff() {
    Buff::EndBuff();
    if (owner != nullptr) {
    owner->SubtractReduceInDamage(value);
    }
    ClearEffect();
}

}  // namespace quintet
