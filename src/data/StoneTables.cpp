/*
 * Loads the stone rows into a map by id, beside a list of pointers that keeps the table's row
 * order, and fills the crafting costs from constants. Searches by kind and level walk the
 * row-order list, and the random draw builds on them: it picks a group of three kinds first and a
 * stone of that group second. The two load methods do not depend on each other, but each must run
 * before the lookups that read its map.
 */
#include "data/StoneTables.h"

#include <string>

#include "data/TableLoader.h"
#include "host/log/Log.h"
#include "host/random/Random.h"

namespace quintet {

void StoneTables::LoadStoneConfig(const DataText& data, const GameTextSource& texts) {
    m_StoneDataConfig.clear();
    // These pointers lead into the map just cleared, so the two must be emptied together.
    m_StoneRowOrder.clear();
    LoadTable(data, "StoneConfig", kRowError, host::LogLevel::Error, [&](const TableRow& row) {
        StoneConfig stone;
        stone.id = row.Int("ID");
        stone.nameID = row.Int("NameID", 0);
        stone.stoneType = static_cast<StoneType>(row.Int("StoneType", 0));
        stone.level = row.Int("Level", 0);
        stone.stat = StatConfig{row.Stat("Stat"), row.Decimal("Value", 0.0f), 0.0f};
        stone.m_Texts = &texts;
        auto [it, added] = m_StoneDataConfig.emplace(stone.id, stone);
        // emplace keeps the first stone of a repeated ID; throwing here skips the later row before
        // it can reach the row-order list.
        if (!added) throw TableError("repeated ID " + std::to_string(stone.id));
        // A std::map does not move its elements when others are inserted, so this pointer stays
        // good while further rows load.
        m_StoneRowOrder.push_back(&it->second);
    });
}

void StoneTables::LoadCraftingStoneCost() {
    struct Cost {
        int level;
        int stones;
        long long gold;
    };
    static constexpr Cost kCosts[] = {
        {1, 10, 5'000},        {2, 10, 5'000},          {3, 10, 10'000},          {4, 10, 50'000},
        {5, 10, 250'000},      {6, 6, 800'000},         {7, 6, 4'000'000},        {8, 6, 15'000'000},
        {9, 3, 50'000'000},    {10, 10, 250'000'000},
    };
    m_CraftingStoneCosts.clear();
    m_MissingCraftingLevels.Clear();
    for (const Cost& cost : kCosts)
        m_CraftingStoneCosts[cost.level] = StoneCraftingRequire{cost.level, cost.stones, BigNumber(cost.gold)};
}

const StoneConfig* StoneTables::GetStoneConfig(int id) const {
    auto it = m_StoneDataConfig.find(id);
    if (it != m_StoneDataConfig.end()) return &it->second;
    host::Log::Error("No stone with id " + std::to_string(id));
    return nullptr;
}

const StoneConfig* StoneTables::GetStoneConfigByLevel(StoneType type, int level) const {
    for (const StoneConfig* stone : m_StoneRowOrder)
        if (stone->stoneType == type && stone->level == level) return stone;
    return nullptr;
}

const StoneConfig* StoneTables::GetStoneConfigByType(int level, StoneType type) const {
    return GetStoneConfigByLevel(type, level);
}

std::vector<const StoneConfig*> StoneTables::GetBasicStoneConfig(int level) const {
    return {GetStoneConfigByLevel(StoneType::RED, level), GetStoneConfigByLevel(StoneType::GREEN, level),
            GetStoneConfigByLevel(StoneType::YELLOW, level)};
}

std::vector<const StoneConfig*> StoneTables::GetRareStoneConfig(int level) const {
    return {GetStoneConfigByLevel(StoneType::PURPLE, level), GetStoneConfigByLevel(StoneType::TURQUOISE, level),
            GetStoneConfigByLevel(StoneType::BLUE, level)};
}

std::optional<int> StoneTables::GetRandomStoneID(int level) const {
    const bool rare = host::Random::Range(0, 100) < 10;
    std::vector<const StoneConfig*> kinds = rare ? GetRareStoneConfig(level) : GetBasicStoneConfig(level);
    // Kinds that lack this level are dropped before the draw, which keeps it even among the rest
    // and keeps nullptr out of the final dereference.
    std::erase(kinds, nullptr);
    // An empty group ends the draw here; it does not fall back to the other group.
    if (kinds.empty()) {
        host::Log::Error(std::string("No ") + (rare ? "rare" : "basic") + " stone of level " +
                         std::to_string(level) + " to draw");
        return std::nullopt;
    }
    return kinds[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(kinds.size())))]->id;
}

const StoneCraftingRequire* StoneTables::FindCraftingCost(int level) const {
    return m_MissingCraftingLevels.Find(m_CraftingStoneCosts, level);
}

int StoneTables::GetStoneCraftingRequired(int level) const {
    const StoneCraftingRequire* cost = FindCraftingCost(level);
    return cost ? cost->stoneCost : 0;
}

BigNumber StoneTables::GetStoneCraftingRequiredGold(int level) const {
    const StoneCraftingRequire* cost = FindCraftingCost(level);
    return cost ? cost->goldCost : BigNumber(0);
}

// Two neighbouring levels share a rarity: 1 and 2 both give 1 by integer division, 3 and 4 give 2,
// and 9 and 10 give 5.
Rarity StoneTables::GetStoneRarity(int level) {
    if (level < 1 || level > 10) return Rarity::COMMON;
    return static_cast<Rarity>((level + 1) / 2);
}

}  // namespace quintet
