#pragma once

#include "data/ItemPackage.h"

namespace quintet {

// One candidate of a box table. `value` is kind-specific: the stone level of a STONE
// row, the Rarity of an EQUIP_ITEM row (it is also copied into the reward's i2).
struct BoxRewardPackage {
    int id = 0;
    ItemPackage itemPack;
    int chance = 0;
    int value = 0;
};

}  // namespace quintet
