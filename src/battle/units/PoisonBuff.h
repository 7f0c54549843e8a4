#pragma once

#include "battle/units/DamageOverTimeBuff.h"

namespace quintet {

// Hurts its carrier every second, and the carrier deals its value in percent less damage.
class PoisonBuff : public DamageOverTimeBuff {
public:
    PoisonBuff() : DamageOverTimeBuff(quintet::BuffType::POISON, 1.0f, DamageType::POISON) { IsDebuff = true; }
    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace quintet
