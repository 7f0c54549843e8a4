/*
 * Holds observers as shared entries that handles reference weakly, and puts off erasing while a
 * delivery walks the list.
 */
#include "host/object/internal/ObserverList.h"

#include <algorithm>

namespace host {

ObserverHandle ObserverList::Add(LifecycleObserver& observer) {
    auto entry = std::make_shared<ObserverEntry>(ObserverEntry{&observer});
    m_Entries.push_back(entry);
    return ObserverHandle(weak_from_this(), entry);
}

void ObserverList::Remove(const std::shared_ptr<ObserverEntry>& entry) {
    entry->removed = true;
    // Erasing now would shift entries under the running index loop and leave its saved count too
    // high.
    if (m_Delivering > 0) {
        m_HasRemoved = true;
        return;
    }
    m_Entries.erase(std::remove(m_Entries.begin(), m_Entries.end(), entry), m_Entries.end());
}

void ObserverList::Clear() {
    // Marked even when erased below, so handles read as inactive at once.
    for (const auto& entry : m_Entries) entry->removed = true;
    if (m_Delivering > 0) {
        m_HasRemoved = true;
        return;
    }
    m_Entries.clear();
}

void ObserverList::Compact() {
    std::erase_if(m_Entries, [](const std::shared_ptr<ObserverEntry>& entry) { return entry->removed; });
    m_HasRemoved = false;
}

}  // namespace host
