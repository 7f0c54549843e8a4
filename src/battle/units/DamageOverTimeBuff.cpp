#include "battle/units/DamageOverTimeBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void DamageOverTimeBuff::Update(float dt) {
    Buff::Update(dt);
    currentCountTime -= dt;
    if (currentCountTime > 0.0f) return;
    currentCountTime += damagedRate;
    if (owner == nullptr) return;
    DamageInfo tick;
    tick.damageType = m_TickType;
    // The tick may kill the carrier, which ends this buff; nothing of it is touched after.
    owner->OnHit(damageOverTime, owner->transform().position(), tick);
}

void DamageOverTimeBuff::Recycle() {
    Buff::Recycle();
    damageOverTime = BigNumber();
    currentCountTime = 0.0f;
    damagedRate = m_Rate;
}

}  // namespace quintet
