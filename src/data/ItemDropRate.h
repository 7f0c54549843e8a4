#pragma once

#include "core/ChanceTable.h"
#include "core/Enums.h"

namespace quintet {

// The rarity weights of equipment dropped at one drop tier.
struct ItemDropRate {
    ChanceTable<Rarity> chanceTable;

    // Rarity::NONE when the row has no positive weight; the caller then drops nothing.
    Rarity GetRarityItem() const { return chanceTable.GetRandomItem(); }
};

}  // namespace quintet
