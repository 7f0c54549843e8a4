#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// Keeps the carrier from its normal attacks.
class DisarmBuff : public TimedBuff {
public:
    DisarmBuff() : TimedBuff(quintet::BuffType::DISARM) { IsDebuff = true; }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
