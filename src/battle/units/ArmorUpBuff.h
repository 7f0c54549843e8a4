#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// The carrier takes its value in percent less damage.
class ArmorUpBuff : public TimedBuff {
public:
    ArmorUpBuff() : TimedBuff(quintet::BuffType::ARMOR_UP) { }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
