/*
 * Puts a fire effect on the carrier and clears it when the buff ends.
 */
#include "battle/units/FireBuff.h"

namespace quintet {

void FireBuff::StartBuff() { Show(PutBodyEffect("Effect_Fire"), m_AffectedTime); }

void FireBuff::EndBuff() {
    Buff::EndBuff();
    ClearEffect();
}

}  // namespace quintet
