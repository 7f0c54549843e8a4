/*
 * Formats numbers with std::to_chars, which writes no terminator, so the returned end pointer sets
 * each string's length.
 */
#include "host/text/FloatText.h"

#include <charconv>

namespace host {

std::string ShortestFloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FixedTwoDecimals(double value) {
    // The largest double has 309 integer digits; sign, point and two decimals make 313.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

}  // namespace host
