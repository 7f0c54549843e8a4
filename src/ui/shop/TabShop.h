#pragma once

namespace quintet {

// The shop page's sub-tabs.
enum class TabShop { HOT = 1, GEM = 2, ADS = 3, BOX = 4 };

}  // namespace quintet
