/*
 * Shows a head marker from start to end; neither step here changes the owner's stats.
 */
#include "battle/units/TimeDownBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void TimeDownBuff::StartBuff() {
    if (owner == nullptr) return;
    PutHeadEffect("Effect_TimeDown");
}

void TimeDownBuff::EndBuff() {
    Buff::EndBuff();
    ClearEffect();
}

}  // namespace quintet
