#pragma once

#include <map>

#include "data/DataText.h"
#include "data/MineBossConfig.h"
#include "data/MineEssenceConfig.h"

namespace quintet {

// The mine floors: what each yields and the challenge that unlocks it.
class MineTables {
public:
    void LoadMineEssenceConfig(const DataText& data);
    void LoadMineBossConfig(const DataText& data);

    // A floor without a row takes the row keyed by the row count (the last floor when
    // floors run 1..n), else the highest floor; nullptr only when the table is empty.
    const MineEssenceConfig* GetMineEssenceConfig(int floor) const;
    const MineBossConfig* GetMineBossConfig(int floor) const;
    // The percent a hero of that level adds to a floor's yield.
    static float GetBonusMinePercentage(int heroLevel);

    std::map<int, MineEssenceConfig> m_MineEssenceConfigs;
    std::map<int, MineBossConfig> m_MineBossConfigs;
};

}  // namespace quintet
