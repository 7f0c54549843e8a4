#pragma once

#include <vector>

namespace quintet {

class EquipItemData;

// One upgrade try of the upgrade screen: +1, 0 or -1 drawn from the chance table of the level
// the item would reach, applied to the item and returned. The screen pays before it tries.
int TryUpgradeItem(EquipItemData& item, bool useLuckyStone);

// The points a fuse gives `target`: its carried points plus the fuse value of every item spent.
int GetFusePoints(const EquipItemData& target, const std::vector<const EquipItemData*>& spent);

}  // namespace quintet
