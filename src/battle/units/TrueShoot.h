#pragma once

#include "core/BigNumber.h"

namespace quintet {

// A sure-hit record no weapon gives and no hit reads; kept so bullets can carry one.
struct TrueShoot {
    float trueShootChance = 0.0f;
    float trueShootDamage = 0.0f;
    BigNumber maxDamage;

    void Init(float chance, float damage, BigNumber maximum) {
        trueShootChance = chance;
        trueShootDamage = damage;
        maxDamage = maximum;
    }
};

}  // namespace quintet
