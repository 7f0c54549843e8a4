#pragma once

#include <cstdint>

namespace quintet {

// The bottom bar's pages, in tab order: a tab's id is its page index.
enum class MainTab : std::int32_t {
    PVP = 0,
    TALENT = 1,
    HERO = 2,
    MINES = 3,
    SHOP = 4,
};

}  // namespace quintet
