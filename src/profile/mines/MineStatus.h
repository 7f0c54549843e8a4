#pragma once

#include <cstdint>

namespace quintet {

// The state of one mine floor's dig; saved as its integer value.
enum class MineStatus : std::int32_t { EMPTY = 0, DIGGING = 1, COMPLETE = 2 };

}  // namespace quintet
