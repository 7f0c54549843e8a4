#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// The carrier's skills reload faster by its value in percent.
class TimeUpBuff : public TimedBuff {
public:
    TimeUpBuff() : TimedBuff(quintet::BuffType::TIME_UP) { }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
