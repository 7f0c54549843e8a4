/*
 * Checks a table that maps enum values to names and back, mostly at compile time through
 * static_assert, so a broken lookup stops the build. A small enum with gaps serves as the sample;
 * the one runtime test covers a table of the game.
 */
#include "core/EnumNames.h"

#include <gtest/gtest.h>

#include "core/WatchVideoRewardType.h"

namespace quintet {

enum class Shade { NONE = 0, DARK = 2, LIGHT = 5 };
constexpr std::size_t EnumSize(Shade) { return 3; }

namespace {

constexpr auto kShades = MakeEnumNames<Shade>({{Shade::LIGHT, "LIGHT"}, {Shade::NONE, ""}, {Shade::DARK, "DARK"}});

// Keyed by value: gaps in the values and the order of the rows do not matter.
static_assert(kShades.Name(Shade::DARK) == "DARK");
static_assert(kShades.Name(Shade::LIGHT) == "LIGHT");
// Name is empty for NONE and for the unlisted 3 alike; only Has tells them apart.
static_assert(kShades.Has(Shade::NONE) && kShades.Name(Shade::NONE).empty());
static_assert(!kShades.Has(static_cast<Shade>(3)) && kShades.Name(static_cast<Shade>(3)).empty());
static_assert(kShades.Find("DARK") == Shade::DARK);
// Find is case-sensitive.
static_assert(!kShades.Find("").has_value() && !kShades.Find("dark").has_value());

TEST(EnumNamesTest, TheGameTablesNameTheirValues) {
    EXPECT_EQ(WatchVideoRewardTypeName(WatchVideoRewardType::SPIN), "SPIN");
    EXPECT_EQ(WatchVideoRewardTypeName(static_cast<WatchVideoRewardType>(17)), "NONE");
}

}  // namespace
}  // namespace quintet
