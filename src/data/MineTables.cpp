/*
 * Loads mine yields and unlock challenges into two maps keyed by floor and answers lookups from
 * them. A yield lookup falls back to another floor when the requested one is absent, whereas a
 * challenge lookup reports the absence. Returned pointers last until the same table is loaded
 * again, because loading clears its map first.
 */
#include "data/MineTables.h"

#include <string>

#include "data/TableLoader.h"
#include "host/log/Log.h"

namespace quintet {

void MineTables::LoadMineEssenceConfig(const DataText& data) {
    m_MineEssenceConfigs.clear();
    LoadTable(data, "MineEssenceConfig", kRowError, host::LogLevel::Error, [this](const TableRow& row) {
        MineEssenceConfig floor;
        floor.floorID = row.Int("ID");
        floor.gold = row.Int("Gold");
        floor.time = row.Int("Time");
        floor.essenceRate = row.Decimal("Essence");
        // The first row of an ID stays in the map; a repeat is refused and raised as an error.
        if (!m_MineEssenceConfigs.emplace(floor.floorID, floor).second)
            throw TableError("repeated ID " + std::to_string(floor.floorID));
    });
}

void MineTables::LoadMineBossConfig(const DataText& data) {
    m_MineBossConfigs.clear();
    LoadTable(data, "MineBoss", kRowError, host::LogLevel::Error, [this](const TableRow& row) {
        static constexpr const char* kEnemyColumns[] = {"E1", "E2", "E3", "E4", "E5"};
        MineBossConfig boss;
        boss.mineID = row.Int("ID", 0);
        boss.level = row.Int("Level", 0);
        // Only the columns present are appended, so the list has no gaps: E1 and E3 alone give two
        // enemies.
        for (const char* column : kEnemyColumns)
            if (row.Has(column)) boss.enemies.push_back(row.Int(column));
        if (!m_MineBossConfigs.emplace(boss.mineID, std::move(boss)).second)
            throw TableError("repeated ID " + std::to_string(boss.mineID));
    });
}

const MineEssenceConfig* MineTables::GetMineEssenceConfig(int floor) const {
    if (auto it = m_MineEssenceConfigs.find(floor); it != m_MineEssenceConfigs.end()) return &it->second;
    if (m_MineEssenceConfigs.empty()) {
        host::Log::Error("\"MineEssenceConfig\" is empty; floor " + std::to_string(floor) + " has no yield");
        return nullptr;
    }
    // With floors numbered 1 to 10, the row count 10 is also the last floor, so a request for
    // floor 12 gets floor 10.
    const auto count = static_cast<int>(m_MineEssenceConfigs.size());
    if (auto it = m_MineEssenceConfigs.find(count); it != m_MineEssenceConfigs.end()) return &it->second;
    // Gaps in the floor numbers leave no row under the count; the highest floor is the sound stand-in.
    host::Log::Warning("\"MineEssenceConfig\" has no floor " + std::to_string(floor) + " nor " +
                       std::to_string(count) + "; using the highest floor");
    // The map is sorted by ID, so its last entry is the highest: with floors 1, 2 and 5, a request
    // for 7 misses 3 and gets 5.
    return &m_MineEssenceConfigs.rbegin()->second;
}

const MineBossConfig* MineTables::GetMineBossConfig(int floor) const {
    auto it = m_MineBossConfigs.find(floor);
    return it == m_MineBossConfigs.end() ? nullptr : &it->second;
}

float MineTables::GetBonusMinePercentage(int heroLevel) {
    // The float divisor keeps the fraction: hero level 25 gives 2.5, where integer division would
    // give 2.
    return static_cast<float>(heroLevel) / 10.0f;
}

}  // namespace quintet
