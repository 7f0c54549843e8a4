/*
 * Turns the bullet's direction into a push of fixed strength 500 on the owner when the buff
 * starts.
 */
#include "battle/units/KnockBackBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void KnockBackBuff::StartBuff() {
    if (owner == nullptr) return;
    const host::Vector3 d = direction.Normalized();
    owner->KnockBack(500.0f, host::Vector2{d.x, d.y});
}

void KnockBackBuff::EndBuff() {
    Buff::EndBuff();
    ClearEffect();
}

}  // namespace quintet
