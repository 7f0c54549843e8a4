#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "data/DataText.h"
#include "data/GameTextSource.h"
#include "data/MissingKeyLog.h"
#include "data/StoneConfig.h"
#include "data/StoneCraftingRequire.h"
#include "data/StoneType.h"

namespace quintet {

// The stone rows, the built-in crafting costs and the random stone of boxes.
class StoneTables {
public:
    StoneTables() = default;
    // The row-order list points into this object's own dictionary.
    StoneTables(const StoneTables&) = delete;
    StoneTables& operator=(const StoneTables&) = delete;

    // `texts` serves the stone names and must outlive these tables.
    void LoadStoneConfig(const DataText& data, const GameTextSource& texts);
    void LoadCraftingStoneCost();

    // nullptr (logged) for an id without a row: a broken save may carry one.
    const StoneConfig* GetStoneConfig(int id) const;
    // The first row in table order of that kind and level; nullptr when none.
    const StoneConfig* GetStoneConfigByLevel(StoneType type, int level) const;
    const StoneConfig* GetStoneConfigByType(int level, StoneType type) const;
    // RED, GREEN, YELLOW (or PURPLE, TURQUOISE, BLUE) at that level, nullptr where a kind lacks it.
    std::vector<const StoneConfig*> GetBasicStoneConfig(int level) const;
    std::vector<const StoneConfig*> GetRareStoneConfig(int level) const;
    // One draw in ten takes a rare kind, else a basic one; uniform among the kinds of
    // that group that have the level. None when that group has no stone of the level.
    std::optional<int> GetRandomStoneID(int level) const;

    // Asked with the level of the stone to make. Levels outside the table take the
    // nearest row (logged), so no level is ever free to craft.
    int GetStoneCraftingRequired(int level) const;
    BigNumber GetStoneCraftingRequiredGold(int level) const;
    static Rarity GetStoneRarity(int level);

    std::map<int, StoneConfig> m_StoneDataConfig;
    std::map<int, StoneCraftingRequire> m_CraftingStoneCosts;

private:
    const StoneCraftingRequire* FindCraftingCost(int level) const;

    std::vector<const StoneConfig*> m_StoneRowOrder;
    MissingKeyLog m_MissingCraftingLevels{"stone crafting"};
};

}  // namespace quintet
