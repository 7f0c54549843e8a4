#pragma once

#include <cstdint>

namespace quintet {

// The heights a tab panel of the bottom bar can open at.
enum class UIState : std::int32_t {
    ALL = -1,
    FULL = 0,
    HALF = 1,
};

}  // namespace quintet
