#pragma once

#include <cstdint>

#include "host/math/Vector.h"

namespace host {

// The one random generator of the game (owned by the live Engine).
class Random {
public:
    static void InitState(std::uint64_t seed);
    // a..b, both ends possible.
    static float Range(float a, float b);
    // a <= n < b; a when b <= a.
    static int Range(int a, int b);
    // 0..1, both ends possible.
    static float value();
    // A point inside the sphere of radius 1 (its surface included), evenly spread.
    static Vector3 insideUnitSphere();
};

}  // namespace host
