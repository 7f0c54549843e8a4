#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "platform/LocalNotifications.h"

namespace {

TEST(LocalNotifications, KeepsChannelsAndScheduledNotificationsPerEngine) {
    host::Engine engine;
    platform::NotificationChannel channel;
    channel.id = "day-1";
    platform::LocalNotifications::RegisterChannel(channel);
    channel.name = "renamed";
    platform::LocalNotifications::RegisterChannel(channel);
    ASSERT_EQ(platform::LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(platform::LocalNotifications::Channels()[0].name, "renamed");

    platform::ScheduledNotification note;
    note.channelId = "nowhere";
    EXPECT_EQ(platform::LocalNotifications::SendNotification(note), -1);
    note.channelId = "day-1";
    EXPECT_EQ(platform::LocalNotifications::SendNotification(note), 1);
    EXPECT_EQ(platform::LocalNotifications::Scheduled().size(), 1u);
    platform::LocalNotifications::CancelAllScheduledNotifications();
    EXPECT_TRUE(platform::LocalNotifications::Scheduled().empty());
}

}  // namespace
