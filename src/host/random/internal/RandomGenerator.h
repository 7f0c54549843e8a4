#pragma once

#include <array>
#include <cstdint>

namespace host {

// A small, fast, seedable generator (xoshiro256**), the same sequence on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    // 0..1 inclusive of both ends.
    float UnitInclusive() { return ToUnitInclusive(Next()); }
    // The top 24 bits over 2^24 - 1 steps: 0 and 1 both come out.
    static float ToUnitInclusive(std::uint64_t bits);
    float Range(float a, float b);
    int Range(int a, int b);

private:
    std::array<std::uint64_t, 4> m_State{};
};

}  // namespace host
