#pragma once

#include <string_view>

#include "core/Enums.h"

namespace host {
class GameObject;
}

namespace quintet {

// A claimed reward's icons fly from the claim button to the HUD's gold or gem counter; other
// kinds fly nothing.
struct MissionRewardFlight {
    // To the counter's point, count icons.
    static void ToCounterPoint(Item item, int count, const host::GameObject& from);
    // Following the counter's transform, count icons.
    static void ToCounter(Item item, int count, const host::GameObject& from);
};

}  // namespace quintet
