#pragma once

namespace quintet {

// The kinds of box a player can open.
enum class BoxType { NORMAL = 0, RARE = 1, EPIC = 2, WATCH_ADS = 3, HERO = 4, EQUIPMENT = 5 };

}  // namespace quintet
