/*
 * Hands the carrier value as shield points; EndBuff only runs the base end and clears the effect,
 * subtracting nothing.
 */
#include "battle/units/ShieldBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void ShieldBuff::StartBuff() {
    if (owner == nullptr) return;
    owner->AddShield(BigNumber(value));
    Show(PutEffectOnCarrier("Effect_HB01_Shield"), m_AffectedTime);
}

void ShieldBuff::EndBuff() {
    Buff::EndBuff();
    ClearEffect();
}

}  // namespace quintet
