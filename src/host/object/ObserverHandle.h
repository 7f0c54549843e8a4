#pragma once

#include <memory>

namespace host {

class ObserverList;
struct ObserverEntry;

// Keeps a lifecycle observer subscribed; dropping it (or assigning over it) unsubscribes at
// once, even in the middle of a delivery. Harmless once the world is gone.
class ObserverHandle {
public:
    ObserverHandle() = default;
    ObserverHandle(std::weak_ptr<ObserverList> list, std::weak_ptr<ObserverEntry> entry)
        : m_List(std::move(list)), m_Entry(std::move(entry)) {}
    ~ObserverHandle() { Reset(); }
    ObserverHandle(ObserverHandle&& other) noexcept = default;
    ObserverHandle& operator=(ObserverHandle&& other) noexcept;
    ObserverHandle(const ObserverHandle&) = delete;
    ObserverHandle& operator=(const ObserverHandle&) = delete;

    void Reset();
    bool active() const;

private:
    std::weak_ptr<ObserverList> m_List;
    std::weak_ptr<ObserverEntry> m_Entry;
};

}  // namespace host
