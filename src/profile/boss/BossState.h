#pragma once

#include <cstdint>

namespace quintet {

// The boss challenge's state; saved as its integer value.
enum class BossState : std::int32_t { NOT_ACTIVE = 0, ACTIVE = 1, CHALLENGING = 2, END = 3 };

}  // namespace quintet
