#pragma once

#include "battle/units/TimedBuff.h"

namespace quintet {

// A push along the direction of the bullet that brought it (units do not move from it).
class KnockBackBuff : public TimedBuff {
public:
    KnockBackBuff() : TimedBuff(quintet::BuffType::KNOCK_BACK) { }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
