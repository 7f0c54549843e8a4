#pragma once

#include <array>

namespace quintet {

// For one hero skill level: the hero level each of the five skill slots needs to reach it.
struct HeroSkillRequireLevel {
    static constexpr int kSlotCount = 5;

    int level = 0;
    std::array<int, kSlotCount> requiredLevels{};

    // Slots 1..kSlotCount; any other slot needs nothing (0).
    int GetRequiredLevelByRank(int slot) const {
        return slot >= 1 && slot <= kSlotCount ? requiredLevels[static_cast<std::size_t>(slot - 1)] : 0;
    }
};

}  // namespace quintet
