#pragma once

namespace quintet {

// The battle director's play state, which the units' states read.
enum class PlayState { WAIT = 0, START_ROLL = 1, COMBAT = 2 };

}  // namespace quintet
