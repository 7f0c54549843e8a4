#pragma once

#include <cstdint>
#include <string>

#include "host/object/Component.h"

namespace quintet {

// Reminds an absent player to come back: one reminder a day for ten days, offline gold after
// eight hours, and the next free box. Every schedule replaces the previous one.
class PushNotificationManager : public host::Component {
public:
    static constexpr const char* kTitle = "Vantler Heroes";

    void RegisterChannels();
    void RegisterNotificationChannel(const std::string& id, const std::string& name);
    void ScheduleDailyPush();
    void ScheduleNotification(const std::string& channelId, const std::string& title, const std::string& text,
                              std::int64_t delayMilliseconds);
    void ScheduledFullGold();
    void ScheduledFreeBox();
    void ClearAllSchedule();
};

}  // namespace quintet
