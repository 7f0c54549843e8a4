/*
 * Turns a set of reminders into local notifications, each sent through ScheduleNotification with a
 * delay counted from the moment of the call. ScheduleDailyPush is the entry point: it cancels what
 * was pending, then queues the daily texts, the gold reminder and, if the profile calls for it,
 * the free box. It registers no channels, so RegisterChannels has to be called separately.
 */
#include "services/notifications/PushNotificationManager.h"

#include <array>

#include "host/log/Log.h"
#include "host/random/Random.h"
#include "platform/LocalNotifications.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

void PushNotificationManager::RegisterChannels() {
    for (int d = 1; d <= 10; ++d) {
        // These ids, \"day-1\" to \"day-10\", are built again in ScheduleDailyPush; the two places
        // must change together.
        const std::string id = "day-" + std::to_string(d);
        RegisterNotificationChannel(id, id);
    }
    RegisterNotificationChannel("freebox", "freebox");
    RegisterNotificationChannel("offgold", "offgold");
}

// Channels differ only in id and name; every other setting is shared, so a change here reaches all
// twelve registered above.
void PushNotificationManager::RegisterNotificationChannel(const std::string& id, const std::string& name) {
    platform::NotificationChannel channel;
    channel.id = id;
    channel.name = name;
    channel.description = "Generic notifications";
    channel.importance = 4;
    channel.canBypassDnd = true;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = true;
    channel.lockScreenVisibility = 0;
    platform::LocalNotifications::RegisterChannel(channel);
}

void PushNotificationManager::ScheduleNotification(const std::string& channelId, const std::string& title,
                                                   const std::string& text, std::int64_t delayMilliseconds) {
    platform::ScheduledNotification notification;
    notification.channelId = channelId;
    notification.title = title;
    notification.text = text;
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    // Dividing by 1000.0 keeps fractions of a second: 1500 ms fires 1.5 seconds from now.
    notification.fireTime = host::AddSeconds(host::Clock::Now(), static_cast<double>(delayMilliseconds) / 1000.0);
    platform::LocalNotifications::SendNotification(std::move(notification));
}

void PushNotificationManager::ScheduleDailyPush() {
    host::Log::Info("Start schedule");
    // Has to come first: cancelling later would drop the new reminders, and not cancelling would
    // add up to twelve more on each call.
    ClearAllSchedule();
    static const std::array<const char*, 5> kTexts = {
        "Let's build your vantler army",
        "You have just received a lot of gold. Come back and upgrade your vantler heroes!",
        "Come on back! Your vault is full!",
        "The enemy is here, your vantler need you!",
        "A lot of gold has been collected. Enough for you to upgrade a lot.",
    };
    for (int d = 1; d <= 10; ++d) {
        // The result indexes kTexts, so the bound 5 must follow the array's size. Draws are
        // independent, and two days may carry the same text.
        const int i = host::Random::Range(0, 5);
        ScheduleNotification("day-" + std::to_string(d), kTitle, kTexts[static_cast<std::size_t>(i)],
                             static_cast<std::int64_t>(d) * 86400000LL);
    }
    ScheduledFullGold();
    ScheduledFreeBox();
    host::Log::Info("End schedule");
}

void PushNotificationManager::ScheduledFullGold() {
    ScheduleNotification("offgold", kTitle,
                         "You have been offline for too long. Your inventory is full of money, let's come back and "
                         "collect them!",
                         28800000LL);
}

void PushNotificationManager::ScheduledFreeBox() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const int secondsToNext = profile->trfb.tna;
    // A time of 0 gives nothing to wait for, and without this test the reminder would fire at
    // once.
    if (secondsToNext == 0 || profile->trfb.cv >= profile->trfb.mv) return;
    ScheduleNotification("freebox", kTitle, "Free Box! Free Box! Free Box! Let's get it, now!",
                         static_cast<std::int64_t>(secondsToNext) * 1000LL);
}

void PushNotificationManager::ClearAllSchedule() { platform::LocalNotifications::CancelAllScheduledNotifications(); }

}  // namespace quintet
