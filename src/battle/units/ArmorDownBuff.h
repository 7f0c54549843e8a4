#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// A declared kind no weapon makes: only its marker.
class ArmorDownBuff : public TimedBuff {
public:
    ArmorDownBuff() : TimedBuff(quintet::BuffType::ARMOR_DOWN) { }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
