/*
 * Adds value to the owner's cooldown bonus and later subtracts it again, so value must stay
 * unchanged while the buff runs.
 */
#include "battle/units/TimeUpBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void TimeUpBuff::StartBuff() {
    if (owner == nullptr) return;
    owner->AddBonusCooldownTime(value);
    Show(PutHeadEffect("Effect_TimeUp"), m_AffectedTime + 0.5f);
}

void TimeUpBuff::EndBuff() {
    Buff::EndBuff();
    if (owner != nullptr) {
    owner->SubtractBonusCoolDownTime(value);
    }
    ClearEffect();
}

}  // namespace quintet
