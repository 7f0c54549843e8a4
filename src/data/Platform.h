#pragma once

namespace quintet {

// Whether a unit walks or flies.
enum class Platform { GROUND = 0, FLY = 1 };

}  // namespace quintet
