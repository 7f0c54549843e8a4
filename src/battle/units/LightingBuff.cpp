/*
 * Adds value to the carrier's damage bonus at the start and subtracts value again at the end, so
 * value must not change in between.
 */
#include "battle/units/LightingBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void LightingBuff::StartBuff() {
    if (owner == nullptr) return;
    owner->AddBonusInDamage(value);
    Show(PutBodyEffect("Effect_Lighting"), m_AffectedTime);
}

void LightingBuff::EndBuff() {
    Buff::EndBuff();
    if (owner != nullptr) {
    owner->SubtractBonusInDamage(value);
    }
    ClearEffect();
}

}  // namespace quintet
