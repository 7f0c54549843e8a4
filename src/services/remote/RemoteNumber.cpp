/*
 * Turns doubles into numbers the game can use, with Finite as the first step of every conversion
 * and Period as the second for PeriodFloat.
 */
#include "services/remote/RemoteNumber.h"

#include <cmath>
#include <limits>

namespace quintet {

double RemoteNumber::Finite(double value) { return std::isfinite(value) ? value : 0.0; }

int RemoteNumber::ToInt(double value) {
    value = Finite(value);
    // Casting a double outside the int range is undefined, so both bounds come first: 3e9 gives
    // 2147483647.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

double RemoteNumber::Period(double value) {
    value = Finite(value);
    return value > 0.0 ? value : 0.0;
}

float RemoteNumber::PeriodFloat(double value) {
    value = Period(value);
    constexpr double top = static_cast<double>(std::numeric_limits<float>::max());
    return static_cast<float>(value > top ? top : value);
}

}  // namespace quintet
