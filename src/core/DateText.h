#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/time/Clock.h"

namespace quintet {

// Date texts of the local clock in fixed forms, whatever the process's locale.
// Sub-second parts are dropped when writing; a time outside the years 1 to 9999
// is written as the nearest date inside them, so every written date reads back.
class DateText {
public:
    // "12/18/2026 02:37:34": month/day/year, 24-hour time, two digits for all
    // but the year. The form refill counters store.
    static std::string FormatFixed(host::DateTime time);
    // "12/18/2026 2:37:34 PM": the general date-and-time form of "en-US"
    // (the year always has four digits).
    static std::string FormatGeneralUS(host::DateTime time);

    // Reads either form above: month/day/year, optionally followed by
    // hours:minutes[:seconds] and "AM"/"PM" (24-hour without them); leading
    // zeros optional. Nothing when the text is not a valid date.
    static std::optional<host::DateTime> Parse(std::string_view text);
};

}  // namespace quintet
