#include "host/physics/internal/ContactBits.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace host {
namespace {

using Pair = std::tuple<int, std::uint32_t, int, std::uint32_t, int>;

std::vector<Pair> Advance(ContactBits& bits, const std::vector<Pair>& keep = {}) {
    std::vector<Pair> ended;
    bits.Advance([&](int la, std::uint32_t sa, int lb, std::uint32_t sb, int kind) {
        ended.emplace_back(la, sa, lb, sb, kind);
        for (const Pair& k : keep)
            if (k == Pair{la, sa, lb, sb, kind}) return true;
        return false;
    });
    return ended;
}

// A pair goes on, ends (given in the matrix's order: lower layer, or lower slot, first), or is
// kept by its caller; slots past the first word and either order of the two sides included.
TEST(ContactBitsTest, TellsPairsThatGoOnFromThoseThatEnded) {
    ContactBits bits;
    ASSERT_FALSE(bits.Reserve(9, 70));  // made: nothing held yet
    ASSERT_FALSE(bits.Reserve(10, 300));
    ContactBits::Pairing units = bits.For(9, 10), same = bits.For(10, 10);
    EXPECT_FALSE(units.Mark(3, 200, 0));
    EXPECT_FALSE(units.Mark(69, 5, 1));
    EXPECT_FALSE(same.Mark(250, 7, 0));
    EXPECT_TRUE(Advance(bits).empty());

    units = bits.For(9, 10);
    same = bits.For(10, 10);
    EXPECT_TRUE(units.Mark(3, 200, 0));   // goes on
    EXPECT_FALSE(units.Mark(3, 200, 1));  // the other kind is another contact
    EXPECT_EQ(Advance(bits, {Pair{10, 7, 10, 250, 0}}), (std::vector<Pair>{{9, 69, 10, 5, 1}, {10, 7, 10, 250, 0}}));

    EXPECT_EQ(Advance(bits), (std::vector<Pair>{{9, 3, 10, 200, 0}, {9, 3, 10, 200, 1}, {10, 7, 10, 250, 0}}));
    EXPECT_TRUE(bits.Reserve(10, 320));   // whole words of room
    EXPECT_FALSE(bits.Reserve(10, 321));  // grown: the caller sets the last step again
}

}  // namespace
}  // namespace host
