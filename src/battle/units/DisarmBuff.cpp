/*
 * Switches the carrier's disarm flag on at the start and off at the end, with a marker effect
 * between.
 */
#include "battle/units/DisarmBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void DisarmBuff::StartBuff() {
    if (owner == nullptr) return;
    owner->Disarm(true);
    ShowControlMarker("Effect_Disarm");
}

void DisarmBuff::EndBuff() {
    Buff::EndBuff();
    if (owner != nullptr) {
    owner->Disarm(false);
    }
    ClearEffect();
}

}  // namespace quintet
