#pragma once

namespace quintet {

// The six stone kinds: three basic ones, then three rare ones.
enum class StoneType { NONE = 0, RED = 1, GREEN = 2, YELLOW = 3, PURPLE = 4, TURQUOISE = 5, BLUE = 6 };

}  // namespace quintet
