#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// Slows the carrier's attacks and steps by its value.
class IceBuff : public TimedBuff {
public:
    IceBuff() : TimedBuff(quintet::BuffType::ICE) { }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
