#pragma once

#include <map>
#include <optional>

#include "data/ConfigWorld.h"

namespace quintet {

// The campaign's world layouts, read from the resources ("Levels/World_" + n) on first
// use and kept. Worlds past the authored ones replay the authored layouts in turn
// (world N+1 plays world 1's, and so on) under their own world number, so no campaign
// level ever lacks its waves. Lookups are logically const: only the cache changes.
class WorldLayouts {
public:
    static constexpr int kLevelsPerWorld = ConfigWorld::kLevelsPerWorld;

    // The world of a campaign level and the level's place in it (1..25); levels below 1 count as 1.
    static int WorldOfLevel(int level);
    static int LevelInWorld(int level);

    // nullptr for a world below 1, or when no layout is authored at all.
    const ConfigWorld* GetWorld(int world) const;
    // The waves of a campaign level; nullptr as for GetWorld.
    const EnemyWaveConfig* GetLevelConfig(int campaignLevel) const;
    // The worlds authored one after another from World_1.
    int AuthoredWorldCount() const;

    // Forgets every layout read, so the next lookup reads the resources again.
    void Clear();

private:
    // The layout of that world's own asset; none when it is absent or broken (logged).
    const std::optional<ConfigWorld>& ReadAuthored(int world) const;

    mutable std::map<int, std::optional<ConfigWorld>> m_Authored;
    mutable std::map<int, ConfigWorld> m_Worlds;
    mutable std::optional<int> m_AuthoredCount;
    mutable bool m_ReportedNoLayout = false;
};

}  // namespace quintet
