#pragma once

#include <string>

namespace host {

// The shortest text that reads back as the same float ("15", "6.5"), always with '.' as the
// point, whatever the locale.
std::string ShortestFloatText(float value);
// Exactly two decimals ("6.50"), with '.' as the point, whatever the locale.
std::string FixedTwoDecimals(double value);

}  // namespace host
