/*
 * Stuns the owner from StartBuff to EndBuff with a head effect meanwhile; without an owner nothing
 * is started.
 */
#include "battle/units/StunBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void StunBuff::StartBuff() {
    if (owner == nullptr) return;
    owner->Stun(true);
    PutHeadEffect("Effect_Stun");
}

void StunBuff::EndBuff() {
    Buff::EndBuff();
    if (owner != nullptr) {
    owner->Stun(false);
    }
    ClearEffect();
}

}  // namespace quintet
