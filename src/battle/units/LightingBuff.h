#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// The carrier takes its value in percent more damage.
class LightingBuff : public TimedBuff {
public:
    LightingBuff() : TimedBuff(quintet::BuffType::LIGHTING) { }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
