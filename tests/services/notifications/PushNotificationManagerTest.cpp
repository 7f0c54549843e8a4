/*
 * Checks which notification channels are registered and what a daily schedule contains, by reading
 * the lists kept by LocalNotifications. The fixture starts the engine at a fixed date and creates
 * the managers ahead of the push manager. Tests register channels first, then schedule, and
 * compare fire times with that fixed start.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "platform/LocalNotifications.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/notifications/PushNotificationManager.h"

namespace quintet {
namespace {

using platform::LocalNotifications;

class PushNotificationManagerTest : public ::testing::Test {
protected:
    // Options is static because it is called while the members are still being constructed. It
    // starts the clock at 10:00 on 7 March 2025, which every expected fire time counts from.
    PushNotificationManagerTest() : m_Engine(Options()) {
        // The console switch is global, so the destructor turns it back on for later tests.
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject::Create("GameData").AddComponent<GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        m_Push = &host::GameObject::Create("Push").AddComponent<PushNotificationManager>();
    }
    ~PushNotificationManagerTest() override { host::Log::SetConsoleEnabled(true); }
    static host::EngineOptions Options() {
        host::EngineOptions options;
        options.clockStart = host::MakeDateTime(2025, 3, 7, 10, 0, 0);
        return options;
    }
    // Filters the current schedule by channel. The result is a copy, so it doesn't follow a later
    // ScheduleDailyPush.
    std::vector<platform::ScheduledNotification> On(const std::string& channel) const {
        std::vector<platform::ScheduledNotification> found;
        for (const auto& note : LocalNotifications::Scheduled())
            if (note.channelId == channel) found.push_back(note);
        return found;
    }

    host::Engine m_Engine;
    PushNotificationManager* m_Push = nullptr;
};

TEST_F(PushNotificationManagerTest, RegistersTwelveChannelsWithTheGenericSettings) {
    m_Push->RegisterChannels();
    const auto& channels = LocalNotifications::Channels();
    ASSERT_EQ(channels.size(), 12u);
    EXPECT_EQ(channels[0].id, "day-1");
    EXPECT_EQ(channels[9].id, "day-10");
    EXPECT_EQ(channels[10].id, "freebox");
    EXPECT_EQ(channels[11].id, "offgold");
    for (const auto& channel : channels) {
        EXPECT_EQ(channel.name, channel.id);
        EXPECT_EQ(channel.description, "Generic notifications");
        EXPECT_EQ(channel.importance, 4);
        EXPECT_TRUE(channel.canBypassDnd && channel.canShowBadge && channel.enableLights && channel.enableVibration);
        EXPECT_EQ(channel.lockScreenVisibility, 0);
    }
}

TEST_F(PushNotificationManagerTest, SchedulesTenDaysOfflineGoldAndTheFreeBoxAndReplacesTheLastSchedule) {
    m_Push->RegisterChannels();
    m_Push->ScheduleDailyPush();
    // The free box is full for a new player: no reminder.
    EXPECT_TRUE(On("freebox").empty());
    // Ten daily notes plus the offline gold one.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 11u);

    PlayerProfile& profile = *ProfileManager::MyProfile();
    profile.ConsumeFreeBox();
    profile.trfb.Update();
    // Set after Update, just before scheduling: 3600 seconds from 10:00 give the 11:00 reminder
    // checked below.
    profile.trfb.tna = 3600;
    m_Push->ScheduleDailyPush();
    // The second call replaces the first schedule: 11 + 1 = 12, where adding to it would give 23.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 12u);
    // Any of these texts is accepted for a day, so the test doesn't depend on which one is picked.
    const std::set<std::string> texts = {
        "Let's build your vantler army",
        "You have just received a lot of gold. Come back and upgrade your vantler heroes!",
        "Come on back! Your vault is full!",
        "The enemy is here, your vantler need you!",
        "A lot of gold has been collected. Enough for you to upgrade a lot."};
    for (int d = 1; d <= 10; ++d) {
        const auto day = On("day-" + std::to_string(d));
        ASSERT_EQ(day.size(), 1u) << d;
        // Day 1 fires on 8 March and day 10 on 17 March, both at the starting time of day.
        EXPECT_EQ(day[0].fireTime, host::MakeDateTime(2025, 3, 7 + d, 10, 0, 0));
        EXPECT_EQ(texts.count(day[0].text), 1u);
        EXPECT_EQ(day[0].title, "Vantler Heroes");
        EXPECT_EQ(day[0].smallIcon, "icon_0");
        EXPECT_EQ(day[0].largeIcon, "icon_1");
    }
    ASSERT_EQ(On("offgold").size(), 1u);
    // Eight hours after the start.
    EXPECT_EQ(On("offgold")[0].fireTime, host::MakeDateTime(2025, 3, 7, 18, 0, 0));
    ASSERT_EQ(On("freebox").size(), 1u);
    EXPECT_EQ(On("freebox")[0].fireTime, host::MakeDateTime(2025, 3, 7, 11, 0, 0));
    EXPECT_EQ(On("freebox")[0].text, "Free Box! Free Box! Free Box! Let's get it, now!");
}

}  // namespace
}  // namespace quintet
