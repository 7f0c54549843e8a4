#pragma once

#include "core/BigNumber.h"

namespace quintet {

// One row of "GoldBase". Loaded and kept; nothing reads it.
struct BaseGold {
    int level = 0;
    BigNumber gold;
};

}  // namespace quintet
