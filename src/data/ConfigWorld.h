#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/EnemyWaveConfig.h"
#include <nlohmann/json_fwd.hpp>

namespace quintet {

// A layout text that cannot be used; the message says what is wrong and where.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The enemy waves of the 25 levels of one world.
struct ConfigWorld {
    static constexpr int kLevelsPerWorld = 25;

    int world = 0;
    std::vector<EnemyWaveConfig> waveConfigs;  // index = level within the world - 1

    // The waves of a level within the world (1..25); nullptr outside the list.
    const EnemyWaveConfig* GetLevelConfig(int level) const;

    // Reads {"world": n, "waveConfigs": [25 x {"waves": [{"enemy", "amount"}], "waves_2", ...}]}.
    // Throws LayoutError unless every part is present and well formed: a world with a
    // broken level is not used at all rather than played with holes.
    static ConfigWorld Parse(std::string_view jsonText);
    // One level of that form; `where` names it in the error.
    static EnemyWaveConfig ParseLevelConfig(const nlohmann::json& level, const std::string& where);
};

}  // namespace quintet
