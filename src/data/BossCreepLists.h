#pragma once

#include <string_view>
#include <vector>

#include "data/EnemyWaveConfig.h"

namespace quintet {

// The boss fight's creep lists, one per authored world, read from "Levels/BossCreeps"
// ({"creepWaveConfigs": [levels of the world layouts' form]}).
class BossCreepLists {
public:
    static constexpr std::string_view kPath = "Levels/BossCreeps";

    // Throws LayoutError naming the entry at fault.
    static std::vector<EnemyWaveConfig> Parse(std::string_view jsonText);
    // The authored lists; none (logged) when the file is missing or broken.
    static std::vector<EnemyWaveConfig> Load();
};

}  // namespace quintet
