/*
 * Keeps notification channels and scheduled notifications in one Store, which each method fetches
 * anew from the current Engine. A channel must be registered before a notification can name it.
 * Nothing here acts on fireTime: a scheduled entry stays listed until all are cancelled.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>

#include "host/engine/Engine.h"
#include "host/log/Log.h"

namespace quintet::platform {

namespace {

struct Store {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    int nextId = 1;
};

Store& TheStore() { return host::Engine::Current().Local<Store>(); }

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto& channels = TheStore().channels;
    const auto it = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
    // A replaced channel keeps its place in the list.
    if (it != channels.end()) {
        *it = channel;
    } else {
        channels.push_back(channel);
    }
}

int LocalNotifications::SendNotification(ScheduledNotification notification) {
    Store& store = TheStore();
    const bool known = std::any_of(store.channels.begin(), store.channels.end(),
                                   [&](const auto& c) { return c.id == notification.channelId; });
    if (!known) {
        host::Log::Warning("LocalNotifications: no channel \"" + notification.channelId + "\"; notification refused");
        return -1;
    }
    // Overwrites any id the caller set. Ids start at 1 and cancelling does not reset the counter,
    // so a cancelled id is not handed out again.
    notification.id = store.nextId++;
    store.scheduled.push_back(std::move(notification));
    return store.scheduled.back().id;
}

void LocalNotifications::CancelAllScheduledNotifications() { TheStore().scheduled.clear(); }

// This refers to the stored list itself, so a later RegisterChannel can invalidate its iterators
// and element references.
const std::vector<NotificationChannel>& LocalNotifications::Channels() { return TheStore().channels; }

const std::vector<ScheduledNotification>& LocalNotifications::Scheduled() { return TheStore().scheduled; }

}  // namespace quintet::platform
