#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// A buff that hurts its carrier in ticks: the first on its first step, then one every
// `damagedRate` seconds for as long as it runs.
class DamageOverTimeBuff : public TimedBuff {
public:
    DamageOverTimeBuff(quintet::BuffType type, float rate, DamageType tickType)
        : TimedBuff(type), damagedRate(rate), m_TickType(tickType), m_Rate(rate) {}
    void Update(float dt) override;
    void Recycle() override;

    BigNumber damageOverTime;
    float currentCountTime = 0.0f;
    float damagedRate;

private:
    DamageType m_TickType;
    float m_Rate;
};

}  // namespace quintet
