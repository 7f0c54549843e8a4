#pragma once

#include "data/ItemPackage.h"

namespace quintet {

// The gift of one day. `day` is the row's own number; the gift's place in the
// table is what decides the day it is given.
struct DailyGift {
    int day = 0;
    ItemPackage reward;
};

}  // namespace quintet
