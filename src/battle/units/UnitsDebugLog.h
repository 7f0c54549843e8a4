#pragma once

#include <string_view>

namespace quintet {

// The battle units' debug lines (the bar's redraws, the registry dump): off by default, switched
// per engine, written at info level when on.
class UnitsDebugLog {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
    static void Write(std::string_view text);
};

}  // namespace quintet
