/*
 * Builds texts for display: one function puts ready-made strings into numbered placeholders, the
 * other turns a float into such a string. Neither keeps state.
 */
#include "data/TextFormat.h"

#include <cctype>
#include <cstdio>

namespace quintet {

std::string FormatText(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are handled before placeholders, so "{{0}}" gives "{0}" and fills
        // nothing.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const auto close = format.find('}', i);
            if (close != std::string_view::npos) {
                const std::string_view inside = format.substr(i + 1, close - i - 1);
                // For "{0:N2}" this leaves "0", the part before the first ':' or ','.
                const std::string_view index = inside.substr(0, inside.find_first_of(":,"));
                bool digits = !index.empty();
                std::size_t n = 0;
                for (const char d : index) {
                    digits = digits && std::isdigit(static_cast<unsigned char>(d));
                    n = n * 10 + static_cast<std::size_t>(d - '0');
                    // Stopping once n passes the value count keeps a long run of digits from
                    // overflowing.
                    if (n > values.size()) break;
                }
                if (digits && n < values.size()) {
                    out += values[n];
                    // The loop's own increment then steps past the closing brace. The inserted
                    // value is not scanned again, so braces in it stay.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

std::string GeneralNumber(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text = buffer;
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

}  // namespace quintet
