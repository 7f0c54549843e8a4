#pragma once

namespace quintet {

// The kind of a hit. Only NORMAL hits can be reflected, blocked or evaded.
enum class DamageType { NORMAL = 0, CRIT = 1, CHAOS = 2, POISON = 3, FIRE = 4, SKILL = 5, MISS = 6, REFLECT = 7, TAP = 8 };

}  // namespace quintet
