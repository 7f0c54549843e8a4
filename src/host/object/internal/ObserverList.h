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

// The world's lifecycle observers, told in subscription order. A delivery walks the entries there
// were when it began: an observer added during it waits for the next one, one removed during it
// gets nothing more. Removals during a delivery only mark the entry; the list is compacted when
// the outermost delivery ends, so a delivery copies nothing and allocates nothing.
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
        const std::size_t count = m_Entries.size();
        ++m_Delivering;
        struct Done {
            ObserverList& list;
            ~Done() {
                if (--list.m_Delivering == 0 && list.m_HasRemoved) list.Compact();
            }
        } done{*this};
        // By index: an observer added during the delivery may grow the list.
        for (std::size_t i = 0; i < count; ++i) {
            ObserverEntry& entry = *m_Entries[i];
            if (!entry.removed) Deliver1(event, *entry.observer, deliver);
        }
    }

private:
    template <class Deliver>
    static void Deliver1(const char* event, LifecycleObserver& observer, Deliver& deliver);
    void Compact();

    std::vector<std::shared_ptr<ObserverEntry>> m_Entries;
    int m_Delivering = 0;
    bool m_HasRemoved = false;
};

}  // namespace host

#include "host/log/GuardedCall.h"

template <class Deliver>
void host::ObserverList::Deliver1(const char* event, LifecycleObserver& observer, Deliver& deliver) {
    GuardedCall([&] { deliver(observer); }, [&] { return std::string("Lifecycle observer of ") + event + " failed"; });
}
