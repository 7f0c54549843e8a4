#pragma once

#include <string>
#include <vector>

#include "host/time/Clock.h"

namespace quintet::platform {

// The device's local-notification service as this host stands it in: registered channels and
// scheduled notifications kept in a store of the live Engine, which tests read.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;  // 0..5
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    host::DateTime fireTime{};
};

class LocalNotifications {
public:
    // A channel of an id already registered is replaced, as the device does.
    static void RegisterChannel(const NotificationChannel& channel);
    // Returns the notification's id; a channel never registered is refused with -1.
    static int SendNotification(ScheduledNotification notification);
    static void CancelAllScheduledNotifications();

    static const std::vector<NotificationChannel>& Channels();
    static const std::vector<ScheduledNotification>& Scheduled();
};

}  // namespace quintet::platform
