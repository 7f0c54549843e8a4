#pragma once

namespace quintet {

// The experience one class level needs.
struct LevelRequirement {
    int level = 0;
    int experience = 1;
};

}  // namespace quintet
