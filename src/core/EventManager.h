#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include <string_view>
#include <unordered_map>

#include "host/engine/FrameStepHandle.h"
#include "host/object/Component.h"
#include "host/object/ObjectLife.h"
#include "host/object/Singleton.h"

namespace quintet {

// The message bus, keyed by the names of Messages. Listeners are parameterless callbacks tied to
// the life of their owning component: once the owner is destroyed its callback
// is skipped. The next-frame queue is the one entry other threads may use.
class EventManager : public host::Singleton<EventManager> {
public:
    EventManager() = default;
    ~EventManager() override;

    // Instance(): the live bus, nullptr before the first bus and after it is destroyed.
    // A second bus destroys its own object at creation.

    // Ignored while no bus is alive. No duplicate check: registering twice runs twice.
    static void StartListening(std::string_view eventName, host::Component& owner, std::function<void()> listener);
    // Runs the name's callbacks in registration order; a name nobody heard is dropped.
    static void TriggerEvent(std::string_view eventName);
    // Any thread. The callback runs on the game thread at the next drain.
    static void AddEventNextFrame(std::function<void()> listener);

    void OnDestroy() override;

    // Every listener registered, over all names (those of destroyed owners included until they
    // are dropped); 0 without a bus. For checks that listeners do not pile up.
    static std::size_t ListenerCount();

    // Runs queued callbacks until the queue is empty, including ones queued meanwhile.
    void DrainNextFrameQueue();

    // The names raised so far, oldest first; kept only while the engine keeps test records
    // (a day of play holds no growing list).
    const std::vector<std::string>& SentLog() const { return m_SentLog; }

protected:
    void AwakeSingleton() override;

private:
    // The owner's life block, not a Ref: a pooled owner starts a new generation at
    // every spawn but stays the same listener; only its destruction ends it.
    struct Listener {
        std::shared_ptr<const host::ObjectLife> owner;
        std::function<void()> callback;
    };
    // A deque: appending keeps the addresses of the listeners already there.
    using Event = std::deque<Listener>;

    void Raise(std::string_view eventName);
    void Retire();

    std::unordered_map<std::string, Event> eventDictionary;
    std::vector<std::string> m_SentLog;
    std::deque<std::function<void()>> eventStack;
    // Set under the queue's lock with each queued callback, cleared under it when the drain
    // finds the queue empty: an idle frame's drain takes no lock.
    std::atomic<bool> m_HasQueued{false};
    bool m_IsInstance = false;
    host::FrameStepHandle m_DrainStep;
};

}  // namespace quintet
