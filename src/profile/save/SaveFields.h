#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/BigNumber.h"
#include "core/DateText.h"
#include "host/time/Clock.h"

namespace quintet {

// Helpers of the save's texts: seconds as number text, dates as the fixed text, and time away.
// The records' keys themselves are read and written through their key lists (data/SaveKeys.h).

// Seconds as number text with '.' as the decimal point, whatever the locale. `decimals` < 0
// gives the shortest text that reads back to the same float.
inline std::string SecondsText(double seconds, int decimals = -1) {
    char buffer[64];
    const auto result = decimals < 0
                            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(seconds))
                            : std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed,
                                            decimals);
    return std::string(buffer, result.ptr);
}

// None for an absent, empty or unreadable text, and for a value that is not finite.
inline std::optional<double> ParseSeconds(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::string_view view = *text;
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(view.data(), view.data() + view.size(), value);
    if (result.ec != std::errc{} || result.ptr != view.data() + view.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

inline std::string NowText() { return DateText::FormatFixed(host::Clock::Now()); }

// Now, or the time `saved` names when that is later: a clock set back never moves a saved time
// back, so time away is reckoned from the latest time reached and pays nothing twice.
inline std::string LatestTimeText(const std::string& saved) {
    const host::DateTime now = host::Clock::Now();
    const std::optional<host::DateTime> last = DateText::Parse(saved);
    return DateText::FormatFixed(last && host::SecondsBetween(now, *last) > 0.0 ? *last : now);
}

// Seconds from `since` to now, never negative: a clock set back counts as no time passed, so
// it cannot hand out time that has not been waited.
inline double SecondsSince(host::DateTime since) {
    const double elapsed = host::SecondsBetween(since, host::Clock::Now());
    return elapsed > 0.0 ? elapsed : 0.0;
}

}  // namespace quintet
