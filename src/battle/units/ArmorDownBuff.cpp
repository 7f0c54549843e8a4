/*
 * Shows a marker over the carrier's head until the buff ends, and changes no stat.
 */
#include "battle/units/ArmorDownBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void ArmorDownBuff::StartBuff() {
    if (owner == nullptr) return;
    PutHeadEffect("Effect_ArmorDown");
}

void ArmorDownBuff::EndBuff() {
    Buff::EndBuff();
    ClearEffect();
}

}  // namespace quintet
