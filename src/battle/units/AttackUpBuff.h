#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// The carrier deals its value in percent more damage.
class AttackUpBuff : public TimedBuff {
public:
    AttackUpBuff() : TimedBuff(quintet::BuffType::ATTACK) { }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
