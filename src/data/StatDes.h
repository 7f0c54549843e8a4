#pragma once

#include "core/Enums.h"

namespace quintet {

// The game text that names a stat on screen.
struct StatDes {
    StatType stat = StatType::NONE;
    int nameID = 0;
};

}  // namespace quintet
