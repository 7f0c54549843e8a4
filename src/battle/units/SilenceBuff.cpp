/*
 * Silences the owner from StartBuff to EndBuff and shows a head marker meanwhile; without an owner
 * nothing is started.
 */
#include "battle/units/SilenceBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void SilenceBuff::StartBuff() {
    if (owner == nullptr) return;
    owner->Silence(true);
    ShowControlMarker("Effect_Silent");
}

void SilenceBuff::EndBuff() {
    Buff::EndBuff();
    if (owner != nullptr) {
    owner->Silence(false);
    }
    ClearEffect();
}

}  // namespace quintet
