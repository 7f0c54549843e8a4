#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// Gives the carrier shield points; they stay with it when the buff ends.
class ShieldBuff : public TimedBuff {
public:
    ShieldBuff() : TimedBuff(quintet::BuffType::SHIELD) { }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
