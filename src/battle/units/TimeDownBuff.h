#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// A declared kind no weapon makes: only its marker.
class TimeDownBuff : public TimedBuff {
public:
    TimeDownBuff() : TimedBuff(quintet::BuffType::TIME_DOWN) { }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
