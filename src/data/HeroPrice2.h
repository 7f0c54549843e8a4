#pragma once

#include "core/BigNumber.h"

namespace quintet {

// The gold that raises a hero to one level.
struct HeroPrice2 {
    int level = 0;
    BigNumber price;
};

}  // namespace quintet
