#pragma once

#include "core/Enums.h"

namespace quintet {

// One stat line of a configured bonus. Copied by value; never shared.
// Percentages are whole numbers (12 means 12 %).
struct StatConfig {
    StatType statType = StatType::NONE;
    float value = 0.0f;         // at level 0
    float increaseValue = 0.0f; // added per level

    float GetValue(int level) const { return value + increaseValue * static_cast<float>(level); }

    bool operator==(const StatConfig&) const = default;
};

}  // namespace quintet
