#pragma once

#include <string>

#include "profile/missions/MissionTargetID.h"

namespace quintet {

// One listener of mission events: an achievement or a quest. Each decides for itself
// whether an event concerns it.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void onNotify(MissionTargetID id, const std::string& info) = 0;
};

}  // namespace quintet
