/*
 * Converts dates to and from text through DateText, turning a failed parse into an exception that
 * quotes the rejected text.
 */
#include "core/Static.h"

#include <stdexcept>

#include "core/DateText.h"

namespace quintet {

std::string Static::DateTimeToString(host::DateTime time) {
    return DateText::FormatGeneralUS(time);
}

host::DateTime Static::StringToDateTime(std::string_view text) {
    if (const auto time = DateText::Parse(text)) return *time;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a date");
}

}  // namespace quintet
