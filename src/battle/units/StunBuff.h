/*
 * Declares the stun as a timed debuff whose start and end steps are its own.
 */
#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// Stops the carrier.
class StunBuff : public TimedBuff {
public:
    StunBuff() : TimedBuff(quintet::BuffType::STUN) { IsDebuff = true; }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
