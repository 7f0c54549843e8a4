#pragma once

#include <string>

#include "host/math/Color.h"
#include "ui/hud/roll/PowerType.h"

namespace quintet {

// One coloured stretch of the power roll's bar and the multiplier a stop inside it gives.
struct PowerRange {
    float point1 = 0.0f;
    float point2 = 0.0f;
    float power = 1.0f;
    std::string powerName;
    std::string powerBonusValue;
    PowerType powerType = PowerType::COOL;
    host::Color color;

    void Init(PowerType type, float value, float from, float to, std::string name);
    // Both ends count, whichever is the larger.
    bool IsInsidePoint(float point) const;
};

}  // namespace quintet
