/*
 * Checks that Static turns dates into US-style text with a 12-hour clock and reads such text back
 * to the same time.
 */
#include "core/Static.h"

#include <stdexcept>

#include <gtest/gtest.h>

using namespace quintet;

namespace {

// Month, day and hour are not padded, but minutes, seconds and the year are. Hour 0 is written as
// 12 AM and hour 12 as 12 PM.
TEST(StaticTest, DateTextsUseTheUsGeneralForm) {
    EXPECT_EQ(Static::DateTimeToString(host::MakeDateTime(2026, 12, 18, 14, 37, 34)), "12/18/2026 2:37:34 PM");
    EXPECT_EQ(Static::DateTimeToString(host::MakeDateTime(2025, 3, 7, 0, 5, 9)), "3/7/2025 12:05:09 AM");
    EXPECT_EQ(Static::DateTimeToString(host::MakeDateTime(2025, 3, 7, 12, 0, 0)), "3/7/2025 12:00:00 PM");
    EXPECT_EQ(Static::DateTimeToString(host::MakeDateTime(987, 1, 2, 3, 4, 5)), "1/2/0987 3:04:05 AM");
}

TEST(StaticTest, DateTextsReadBack) {
    for (const auto time : {host::MakeDateTime(2026, 12, 18, 14, 37, 34), host::MakeDateTime(2024, 2, 29, 0, 0, 0),
                            host::MakeDateTime(1999, 1, 1, 12, 59, 59)})
        EXPECT_EQ(Static::StringToDateTime(Static::DateTimeToString(time)), time);
    EXPECT_EQ(Static::StringToDateTime("12/18/2026 2:37:34 PM"), host::MakeDateTime(2026, 12, 18, 14, 37, 34));
    EXPECT_THROW(Static::StringToDateTime("not a date"), std::invalid_argument);
    // February 30 is rejected, not rolled over into March.
    EXPECT_THROW(Static::StringToDateTime("2/30/2026 1:00:00 PM"), std::invalid_argument);
}

}  // namespace
