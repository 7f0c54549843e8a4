/*
 * Expands one 64-bit seed into four words of state and draws floats and ints from them. Each value
 * taken comes from Next, which advances the state, so a result depends on the seed and on how many
 * draws came before it.
 */
#include "host/random/internal/RandomGenerator.h"

namespace host {
namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    // SplitMix advances `seed`, a local copy, at each call, so the four words differ and cannot
    // all be zero, a state Next would never leave.
    for (auto& word : m_State) word = SplitMix(seed);
}

std::uint64_t RandomGenerator::Next() {
    const std::uint64_t result = RotateLeft(m_State[1] * 5, 7) * 9;
    const std::uint64_t t = m_State[1] << 17;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = RotateLeft(m_State[3], 45);
    return result;
}

float RandomGenerator::ToUnitInclusive(std::uint64_t bits) {
    constexpr double kSteps = static_cast<double>((1u << 24) - 1u);
    return static_cast<float>(static_cast<double>(bits >> 40) / kSteps);
}

float RandomGenerator::Range(float a, float b) {
    const float u = UnitInclusive();
    // Returns b itself, as a + (b - a) can round to a neighbouring value.
    if (u >= 1.0f) return b;
    return a + (b - a) * u;
}

int RandomGenerator::Range(int a, int b) {
    // An empty range returns before Next, so it uses up no draw.
    if (b <= a) return a;
    // Widened first, since b - a can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a));
    // The high half of draw * span lies in 0..span-1: for Range(0, 10) a draw of 2^63 gives 5.
    const auto offset = static_cast<std::uint64_t>((static_cast<unsigned __int128>(Next()) * span) >> 64);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(offset));
}

}  // namespace host
