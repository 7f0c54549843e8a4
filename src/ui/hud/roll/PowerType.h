#pragma once

namespace quintet {

// The kind of a power roll's range; it decides the mission event of a stop.
enum class PowerType { COOL = 0, GREAT = 1, AWESOME = 2, PERFECT = 4 };

}  // namespace quintet
