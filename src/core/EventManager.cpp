#include "core/EventManager.h"

#include <utility>

#include "host/engine/Engine.h"
#include "host/engine/FrameStep.h"
#include "host/object/GameObject.h"

namespace quintet {

namespace {

// The queue is reached from other threads, which must never see a bus that is
// being destroyed: the live-bus pointer and every queue access share one lock.
std::mutex& QueueGate() {
    static std::mutex gate;
    return gate;
}

// The bus that takes queued callbacks; written on the game thread under QueueGate.
EventManager* s_QueueOwner = nullptr;

}  // namespace

EventManager::~EventManager() { Retire(); }

void EventManager::AwakeSingleton() {
    // A successor made in the frame its predecessor was destroyed takes over the queue and the
    // drain at once: nothing queued is lost, and the predecessor's end no longer touches them.
    EventManager* previous = nullptr;
    {
        std::lock_guard lock(QueueGate());
        previous = s_QueueOwner;
        s_QueueOwner = this;
        if (previous != nullptr && previous != this) {
            eventStack = std::move(previous->eventStack);
            previous->eventStack.clear();
            m_HasQueued.store(!eventStack.empty(), std::memory_order_release);
        }
    }
    if (previous != nullptr && previous != this) {
        previous->m_IsInstance = false;
        previous->m_DrainStep.Reset();
    }
    m_IsInstance = true;
    host::DontDestroyOnLoad(gameObject());
    m_DrainStep = host::Engine::Current().AddFrameStep(host::FrameStep::MessageDrain, "Message drain",
                                                       [this] { DrainNextFrameQueue(); });
}

void EventManager::OnDestroy() { Retire(); }

void EventManager::Retire() {
    if (!m_IsInstance) return;
    m_IsInstance = false;
    std::deque<std::function<void()>> dropped;  // freed outside the lock
    {
        std::lock_guard lock(QueueGate());
        s_QueueOwner = nullptr;
        dropped.swap(eventStack);
    }
    m_DrainStep.Reset();
}

void EventManager::StartListening(std::string_view eventName, host::Component& owner, std::function<void()> listener) {
    EventManager* bus = Instance();
    if (bus == nullptr || !listener) return;
    bus->eventDictionary[std::string(eventName)].push_back(Listener{owner.gameObject().life(), std::move(listener)});
}

void EventManager::TriggerEvent(std::string_view eventName) {
    if (EventManager* bus = Instance()) bus->Raise(eventName);
}

void EventManager::Raise(std::string_view eventName) {
    if (host::Engine::Current().keepsTestRecords()) m_SentLog.emplace_back(eventName);
    auto it = eventDictionary.find(std::string(eventName));
    if (it == eventDictionary.end()) return;
    // Map nodes and deque elements keep their addresses when listeners are
    // added during the raise, so the callbacks may register freely; those new
    // ones lie past the count taken here and run from the next raise on.
    Event& event = it->second;
    const size_t count = event.size();
    for (size_t i = 0; i < count; ++i) {
        Listener& listener = event[i];
        if (listener.owner->object != nullptr && !listener.owner->object->IsDestroyed()) listener.callback();
    }
}

void EventManager::AddEventNextFrame(std::function<void()> listener) {
    if (!listener) return;
    std::lock_guard lock(QueueGate());
    if (s_QueueOwner == nullptr) return;  // no bus: nobody would ever run it
    s_QueueOwner->eventStack.push_back(std::move(listener));
    s_QueueOwner->m_HasQueued.store(true, std::memory_order_release);
}

void EventManager::DrainNextFrameQueue() {
    if (!m_HasQueued.load(std::memory_order_acquire)) return;
    for (;;) {
        std::function<void()> next;
        {
            std::lock_guard lock(QueueGate());
            if (eventStack.empty()) {
                m_HasQueued.store(false, std::memory_order_relaxed);
                return;
            }
            next = std::move(eventStack.front());
            eventStack.pop_front();
        }
        next();  // outside the lock: it may queue more
    }
}

std::size_t EventManager::ListenerCount() {
    const EventManager* bus = Instance();
    if (bus == nullptr) return 0;
    std::size_t count = 0;
    for (const auto& [name, listeners] : bus->eventDictionary) count += listeners.size();
    return count;
}

}  // namespace quintet
