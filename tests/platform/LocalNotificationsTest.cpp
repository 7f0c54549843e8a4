/*
 * Checks the bookkeeping of notification channels and scheduled notifications, which static
 * functions keep for the current engine, so an engine must exist before the first call.
 */
#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "platform/LocalNotifications.h"

namespace {

TEST(LocalNotifications, KeepsChannelsAndScheduledNotificationsPerEngine) {
    host::Engine engine;
    quintet::platform::NotificationChannel channel;
    channel.id = "day-1";
    quintet::platform::LocalNotifications::RegisterChannel(channel);
    channel.name = "renamed";
    // The same id again replaces the channel instead of adding a second one.
    quintet::platform::LocalNotifications::RegisterChannel(channel);
    ASSERT_EQ(quintet::platform::LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(quintet::platform::LocalNotifications::Channels()[0].name, "renamed");

    quintet::platform::ScheduledNotification note;
    note.channelId = "nowhere";
    // An unregistered channel is refused with -1. The refusal uses up no number, as the next
    // notification still gets 1.
    EXPECT_EQ(quintet::platform::LocalNotifications::SendNotification(note), -1);
    note.channelId = "day-1";
    EXPECT_EQ(quintet::platform::LocalNotifications::SendNotification(note), 1);
    EXPECT_EQ(quintet::platform::LocalNotifications::Scheduled().size(), 1u);
    quintet::platform::LocalNotifications::CancelAllScheduledNotifications();
    EXPECT_TRUE(quintet::platform::LocalNotifications::Scheduled().empty());
}

}  // namespace
