#pragma once

#include "data/StatConfig.h"

#include <vector>

namespace quintet {

// The stat lines one weapon rank grants (each line's increase is 0).
using WeaponRankStats = std::vector<StatConfig>;

}  // namespace quintet
