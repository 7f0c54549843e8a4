#pragma once

#include <cstdint>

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
};

}  // namespace host
