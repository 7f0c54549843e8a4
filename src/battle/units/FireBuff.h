#pragma once

#include "battle/units/DamageOverTimeBuff.h"

namespace quintet {

// Burns its carrier every half second.
class FireBuff : public DamageOverTimeBuff {
public:
    FireBuff() : DamageOverTimeBuff(quintet::BuffType::FIRE, 0.5f, DamageType::FIRE) {}
    void StartBuff() override;
    void EndBuff() override;

    float bonusDamagePer = 0.0f;
};

}  // namespace quintet
