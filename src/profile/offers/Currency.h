#pragma once

#include <cstdint>

namespace quintet {

// What an offer step costs.
enum class Currency : std::int32_t { GOLD = 0, GEM = 1, ADS = 2, FOOD = 3 };

}  // namespace quintet
