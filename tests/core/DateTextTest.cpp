/*
 * Pins the two text forms of a date, the fixed 24-hour one and the general US one with AM or PM,
 * and the parser that reads both. Formatting and parsing are checked as a pair, so that a written
 * date comes back as the same second. Times outside the years 1 to 9999 are still written, as the
 * nearest date the parser accepts.
 */
#include "core/DateText.h"

#include <chrono>

#include <gtest/gtest.h>

using namespace quintet;

namespace {

TEST(DateTextTest, FixedFormHasTwoDigitFieldsAndDropsSubSeconds) {
    const auto time = host::MakeDateTime(2026, 12, 18, 2, 37, 34);
    EXPECT_EQ(DateText::FormatFixed(time), "12/18/2026 02:37:34");
    // Rounding would give :35 here; the fraction is cut off instead.
    EXPECT_EQ(DateText::FormatFixed(time + std::chrono::milliseconds(999)), "12/18/2026 02:37:34");
    EXPECT_EQ(DateText::FormatFixed(host::MakeDateTime(2025, 3, 7, 14, 5, 9)), "03/07/2025 14:05:09");
}

TEST(DateTextTest, ReadsBothStoredForms) {
    const auto expected = host::MakeDateTime(2026, 12, 18, 14, 37, 34);
    EXPECT_EQ(DateText::Parse("12/18/2026 14:37:34"), expected);
    EXPECT_EQ(DateText::Parse("12/18/2026 2:37:34 PM"), expected);
    EXPECT_EQ(DateText::Parse(" 12/18/2026 2:37:34 pm "), expected);
    // 12 AM is hour 0, while 2 PM above is hour 14. Seconds, or the whole time of day, may be left
    // out and then count as zero.
    EXPECT_EQ(DateText::Parse("12/18/2026 12:00:00 AM"), host::MakeDateTime(2026, 12, 18, 0, 0, 0));
    EXPECT_EQ(DateText::Parse("12/18/2026 2:37 PM"), host::MakeDateTime(2026, 12, 18, 14, 37, 0));
    EXPECT_EQ(DateText::Parse("12/18/2026"), host::MakeDateTime(2026, 12, 18, 0, 0, 0));
    EXPECT_EQ(DateText::Parse(DateText::FormatFixed(expected)), expected);
}

TEST(DateTextTest, RejectsTextsThatAreNotDates) {
    // Among the broken rules are month 13, February 29 outside a leap year, hour 24, hours 13 and
    // 0 beside a PM or AM marker, minute 60, year 0, and an hour without minutes.
    for (const char* text : {"", "garbage", "13/01/2026 00:00:00", "02/29/2025 00:00:00", "12/18/2026 24:00:00",
                             "12/18/2026 13:00:00 PM", "12/18/2026 0:00:00 AM", "12/18/2026 10:60:00",
                             "12/18/2026 10:00:00 XM", "12/18/2026 10:00:00 PM extra", "2026-12-18 10:00:00",
                             "12/18/0000 10:00:00", "12/18/2026 10"})
        EXPECT_FALSE(DateText::Parse(text).has_value()) << text;
}

TEST(DateTextTest, ClocksOutsideTheReadableYearsWriteTheNearestDateTheyRead) {
    using std::chrono::hours;
    const host::DateTime first = host::MakeDateTime(1, 1, 1);
    const host::DateTime last = host::MakeDateTime(9999, 12, 31, 23, 59, 59);
    const struct {
        host::DateTime time;
        const char* fixed;
        const char* general;
        // What both texts must parse to. It differs from time wherever time was clamped: one hour
        // past last reads back as last.
        host::DateTime readBack;
    } cases[] = {
        {last + hours(1), "12/31/9999 23:59:59", "12/31/9999 11:59:59 PM", last},
        {host::MakeDateTime(12000, 6, 1), "12/31/9999 23:59:59", "12/31/9999 11:59:59 PM", last},
        {host::DateTime::max(), "12/31/9999 23:59:59", "12/31/9999 11:59:59 PM", last},
        {first - hours(1), "01/01/0001 00:00:00", "1/1/0001 12:00:00 AM", first},
        {host::MakeDateTime(0, 3, 1), "01/01/0001 00:00:00", "1/1/0001 12:00:00 AM", first},
        {host::DateTime::min(), "01/01/0001 00:00:00", "1/1/0001 12:00:00 AM", first},
        {last, "12/31/9999 23:59:59", "12/31/9999 11:59:59 PM", last},
        {first, "01/01/0001 00:00:00", "1/1/0001 12:00:00 AM", first},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateText::FormatFixed(c.time), c.fixed);
        EXPECT_EQ(DateText::FormatGeneralUS(c.time), c.general);
        // The row's text is printed on failure because the loop gives no other hint which case
        // broke.
        EXPECT_EQ(DateText::Parse(DateText::FormatFixed(c.time)), c.readBack) << c.fixed;
        EXPECT_EQ(DateText::Parse(DateText::FormatGeneralUS(c.time)), c.readBack) << c.general;
    }
}

}  // namespace
