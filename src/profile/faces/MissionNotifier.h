#pragma once

#include <string>

namespace quintet {

// The one entry for mission events. Records and operations that report an event hold this
// narrow face instead of the profile manager, which implements it.
class MissionNotifier {
public:
    virtual ~MissionNotifier() = default;
    // mID: a MissionTargetID value; info: the event's amount ("1", or an amount's save text).
    virtual void NotifyMission(int mID, const std::string& info) = 0;
};

}  // namespace quintet
