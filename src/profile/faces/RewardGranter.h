#pragma once

#include "data/ItemPackage.h"

namespace quintet {

// The one entry that grants a reward record; it returns the display copy (naming the
// concrete hero or item of a random reward). Granting never saves.
class RewardGranter {
public:
    virtual ~RewardGranter() = default;
    virtual ItemPackage ProcessItemPackage(const ItemPackage& package) = 0;
};

}  // namespace quintet
