/*
 * Turns the text of a configuration value into a number or a flag on each call, keeping no parsed
 * copy. LongValue builds on DoubleValue, so both accept the same number forms, while BooleanValue
 * compares words and does no number parsing.
 */
#include "platform/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace quintet::platform {

// Parses the longest numeric start and ignores what follows it: " +12.5ms" gives 12.5. A number
// too large for a double is an error and reads as 0.
double ConfigValue::DoubleValue() const {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    // from_chars takes neither leading blanks nor a plus sign, so both are skipped by hand.
    if (begin != end && *begin == '+') ++begin;
    double value = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc{} || stop == begin) return 0.0;
    return value;
}

std::int64_t ConfigValue::LongValue() const {
    const double value = DoubleValue();
    // from_chars also reads "inf" and "nan", which have no integer form.
    if (!std::isfinite(value)) return 0;
    // The largest int64 rounds up to 2^63 as a double, so the test below needs >= to keep 2^63
    // itself out of the cast, where it would be undefined.
    constexpr double top = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    constexpr double bottom = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    if (value >= top) return std::numeric_limits<std::int64_t>::max();
    if (value <= bottom) return std::numeric_limits<std::int64_t>::min();
    // The cast drops the fraction towards zero: "2.9" gives 2 and "-2.9" gives -2.
    return static_cast<std::int64_t>(value);
}

bool ConfigValue::BooleanValue() const {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole text must match, so " true" with a blank, or "2", is false.
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

}  // namespace quintet::platform
