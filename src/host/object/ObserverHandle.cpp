/*
 * Ends a subscription through weak pointers, so a handle neither keeps the list or entry alive nor
 * fails when either is already gone.
 */
#include "host/object/ObserverHandle.h"

#include "host/object/internal/ObserverList.h"

namespace host {

ObserverHandle& ObserverHandle::operator=(ObserverHandle&& other) noexcept {
    if (this != &other) {
        // Unsubscribes the old entry first; overwriting the pointers alone would leave it
        // subscribed.
        Reset();
        m_List = std::move(other.m_List);
        m_Entry = std::move(other.m_Entry);
    }
    return *this;
}

void ObserverHandle::Reset() {
    const auto list = m_List.lock();
    const auto entry = m_Entry.lock();
    if (list && entry) list->Remove(entry);
    m_List.reset();
    m_Entry.reset();
}

bool ObserverHandle::active() const {
    const auto entry = m_Entry.lock();
    return !m_List.expired() && entry && !entry->removed;
}

}  // namespace host
