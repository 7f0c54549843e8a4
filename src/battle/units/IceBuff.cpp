/*
 * Adds its value to two of the owner's slowing totals at the start and subtracts it at the end, so
 * value must not change in between.
 */
#include "battle/units/IceBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void IceBuff::StartBuff() {
    if (owner == nullptr) return;
    owner->AddReduceAttackSpeed(value);
    owner->AddSlowRate(value);
    owner->ApplyAttackSpeedToAnim();
    Show(PutBodyEffect("Effect_Ice"), m_AffectedTime);
}

void IceBuff::EndBuff() {
    Buff::EndBuff();
    if (owner != nullptr) {
    owner->SubtractReduceAttackSpeed(value);
    owner->SubtractSlowRate(value);
    owner->ApplyAttackSpeedToAnim();
    }
    ClearEffect();
}

}  // namespace quintet
