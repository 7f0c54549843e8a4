#pragma once

#include <string>

#include "profile/missions/MissionTargetID.h"

namespace quintet {

// The enumeration name of an event ("KILL_ENEMY"); the number as text for an unknown value.
std::string MissionTargetName(MissionTargetID id);

}  // namespace quintet
