#pragma once

#include <span>

namespace quintet {

struct AchievementLevel {
    int target = 0;
    int reward = 0;
};

// The level ladder of kinds 2 to 10 (kind 5's targets are level + 2); empty for another kind.
std::span<const AchievementLevel> AchievementLevels(int kind);

}  // namespace quintet
