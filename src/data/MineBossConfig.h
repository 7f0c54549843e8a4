#pragma once

#include <vector>

namespace quintet {

// The challenge that unlocks a mine floor: its enemies and their level.
struct MineBossConfig {
    int mineID = 0;
    int level = 0;
    std::vector<int> enemies;
};

}  // namespace quintet
