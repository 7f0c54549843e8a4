#pragma once

#include <memory>
#include <vector>

#include "host/object/LifecycleObserver.h"
#include "host/object/ObserverHandle.h"

namespace host {

struct ObserverEntry {
    LifecycleObserver* observer;
    bool removed = false;
};

// The world's lifecycle observers, told in subscription order. Each delivery walks a snapshot:
// an observer added during it waits for the next one, one removed during it gets nothing more.
class ObserverList : public std::enable_shared_from_this<ObserverList> {
public:
    ObserverHandle Add(LifecycleObserver& observer);
    void Remove(const std::shared_ptr<ObserverEntry>& entry);
    void Clear();
    bool empty() const { return m_Entries.empty(); }

    // `deliver(observer)` for each; one that throws is logged and the others still hear.
    template <class Deliver>
    void Notify(const char* event, Deliver&& deliver) {
        if (m_Entries.empty()) return;
        const std::vector<std::shared_ptr<ObserverEntry>> snapshot = m_Entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed) Deliver1(event, *entry->observer, deliver);
        }
    }

private:
    template <class Deliver>
    static void Deliver1(const char* event, LifecycleObserver& observer, Deliver& deliver);

    std::vector<std::shared_ptr<ObserverEntry>> m_Entries;
};

}  // namespace host

#include "host/log/GuardedCall.h"

template <class Deliver>
void host::ObserverList::Deliver1(const char* event, LifecycleObserver& observer, Deliver& deliver) {
    GuardedCall([&] { deliver(observer); }, [&] { return std::string("Lifecycle observer of ") + event + " failed"; });
}
