#include "host/storage/internal/StoreChecksum.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace host {
namespace {

// Stores on disk carry these sums: a change to the hash would make every saved value read as damaged.
TEST(StoreChecksumTest, SumsAreFixedForever) {
    EXPECT_EQ(Hash64("quintet"), 10748889537076684416ULL);
    EXPECT_EQ(StoreChecksum("gold", 0, std::string_view("\x40\x1f\0\0\0\0\0\0", 8)), 18175666681140690044ULL);
}

TEST(StoreChecksumTest, EveryBitOfKeyKindAndValueCounts) {
    const std::string key = "profile", value(1000, 'v');
    std::set<std::uint64_t> sums = {StoreChecksum(key, 2, value), StoreChecksum(key, 1, value),
                                    StoreChecksum(key + "x", 2, value), StoreChecksum(key, 2, value + "v"),
                                    StoreChecksum("", 2, key + value)};
    for (std::size_t byte = 0; byte < value.size(); byte += 37) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = value;
            flipped[byte] ^= static_cast<char>(1 << bit);
            sums.insert(StoreChecksum(key, 2, flipped));
        }
    }
    EXPECT_EQ(sums.size(), 5u + 8u * ((value.size() + 36) / 37));
}

}  // namespace
}  // namespace host
