#pragma once

namespace quintet {

// The battle director's mode; there is no member 2.
enum class GameMode { CAMPAIGN = 0, BOSS_FIGHT = 1, MINE_CHALLENGE = 3 };

}  // namespace quintet
