/*
 * Checks number drawing directly on a seeded RandomGenerator and through the static Random calls
 * with an Engine constructed first. Whole-number ranges leave out their upper bound, while float
 * ranges may return either end.
 */
#include "host/random/internal/RandomGenerator.h"

#include <gtest/gtest.h>

#include <set>

#include "host/engine/Engine.h"
#include "host/random/Random.h"

namespace host {
namespace {

TEST(RandomGeneratorTest, WholeNumbersNeverReachTheUpperBound) {
    RandomGenerator random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = random.Range(1, 3);
        ASSERT_TRUE(n == 1 || n == 2) << n;
        seen.insert(n);
        const int wide = random.Range(-100, 100);
        ASSERT_GE(wide, -100);
        ASSERT_LT(wide, 100);
    }
    EXPECT_EQ(seen.size(), 2u);
    // An empty or reversed range yields its first argument, so callers need no check of their own.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    // This range is 2^32 - 1 wide, more than an int holds, so a width computed as int would
    // overflow.
    const int extreme = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(extreme, INT_MAX);
}

TEST(RandomGeneratorTest, FloatsStayInsideBothEndsAndCanReachThem) {
    EXPECT_EQ(RandomGenerator::ToUnitInclusive(0), 0.0f);
    EXPECT_EQ(RandomGenerator::ToUnitInclusive(~0ULL), 1.0f);
    RandomGenerator random(3);
    for (int i = 0; i < 2000; ++i) {
        const float f = random.Range(0.025f, 0.05f);
        ASSERT_GE(f, 0.025f);
        ASSERT_LE(f, 0.05f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomGeneratorTest, TheSameSeedGivesTheSameSequence) {
    Engine engine;
    Random::InitState(42);
    const float a = Random::value();
    const int b = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}

}  // namespace
}  // namespace host
