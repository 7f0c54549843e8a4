#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintet {

// Fills "{0}", "{1}", ... of a game-text format. A placeholder without a value stays as
// written (a text with more placeholders than the code fills must not fail); "{{" and
// "}}" give braces; a format part after ':' or ',' inside a placeholder is ignored.
std::string FormatText(std::string_view format, const std::vector<std::string>& values);

// A float in the general format of the game texts: at most 7 significant digits, no
// trailing zeros ("8", "12.5", "0.1", "1E+07").
std::string GeneralNumber(float value);

}  // namespace quintet
