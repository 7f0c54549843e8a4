#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// The carrier attacks faster by its value in percent.
class AttackSpeedUpBuff : public TimedBuff {
public:
    AttackSpeedUpBuff() : TimedBuff(quintet::BuffType::ATTACK_SPEED) { }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
