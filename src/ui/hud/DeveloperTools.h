#pragma once

namespace quintet {

// Whether the developer's tools of the HUD (the debug keys and the developer panel) exist in
// this run: off unless the game was started with them (quintet --dev). Per engine.
class DeveloperTools {
public:
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
};

}  // namespace quintet
