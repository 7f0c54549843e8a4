#pragma once

#include <vector>

#include "data/WaveConfig.h"

namespace quintet {

// The waves of one campaign level, filled from the first list on without a gap.
struct EnemyWaveConfig {
    std::vector<WaveConfig> waves;
    std::vector<WaveConfig> waves_2;
    std::vector<WaveConfig> waves_3;
    std::vector<WaveConfig> waves_4;

    // The number of non-empty lists.
    int GetTotalWave() const {
        return !waves.empty() + !waves_2.empty() + !waves_3.empty() + !waves_4.empty();
    }
    // 2, 3 and 4 give their lists; any other number the first.
    const std::vector<WaveConfig>& GetWave(int wave) const {
        switch (wave) {
            case 2: return waves_2;
            case 3: return waves_3;
            case 4: return waves_4;
            default: return waves;
        }
    }

    bool operator==(const EnemyWaveConfig&) const = default;
};

}  // namespace quintet
