#pragma once

namespace quintet {

// The timed boosters a rewarded video grants.
enum class BoosterType { DOUBLE_GOLD = 0, ATTACK = 1, ARMOR = 2, AUTO_TAP = 3 };

}  // namespace quintet
