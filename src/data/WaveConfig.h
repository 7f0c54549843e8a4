#pragma once

#include <string>

namespace quintet {

// One entry of a wave: an enemy template, by its template name ("Enemy_Orc"), and
// how many of it the wave holds.
struct WaveConfig {
    std::string prefab;
    int amount = 0;

    bool operator==(const WaveConfig&) const = default;
};

}  // namespace quintet
