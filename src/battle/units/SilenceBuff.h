#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// Keeps the carrier from its skills.
class SilenceBuff : public TimedBuff {
public:
    SilenceBuff() : TimedBuff(quintet::BuffType::SILENCE) { IsDebuff = true; }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
