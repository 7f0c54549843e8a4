#pragma once

#include <string>
#include <string_view>

#include "host/time/Clock.h"

namespace quintet {

// Date texts in the general form of "en-US", whatever the device's language
// ("12/18/2026 2:37:34 PM"). The install time ("played_time") is kept so.
class Static {
public:
    static std::string DateTimeToString(host::DateTime time);
    // Throws std::invalid_argument when the text is not such a date.
    static host::DateTime StringToDateTime(std::string_view text);
};

}  // namespace quintet
