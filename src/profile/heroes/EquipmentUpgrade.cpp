/*
 * Draws the result of an upgrade try and adds up fuse points.
 */
#include "profile/heroes/EquipmentUpgrade.h"

#include "data/GameData.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/tables/ProfileTables.h"

namespace quintet {

int TryUpgradeItem(EquipItemData& item, bool useLuckyStone) {
    // An item at level 4 draws from the table of level 5.
    const int outcome = EquipmentTables::GetUpgradeItemChanceTable(item.l + 1, useLuckyStone).GetRandomItem();
    if (outcome > 0) item.LevelUp();
    else if (outcome < 0) item.LevelDown();
    return outcome;
}

// Changes neither side: the sum already includes p and goes to RankUp, which stores the rest.
int GetFusePoints(const EquipItemData& target, const std::vector<const EquipItemData*>& spent) {
    int points = target.p;
    for (const EquipItemData* item : spent)
        if (item != nullptr) points += ProfileTables().GetFuseValue(item->GetRarity(), item->r, item->l);
    return points;
}

}  // namespace quintet
