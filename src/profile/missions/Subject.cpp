/*
 * Keeps a shared list of observers and passes each event to them from a snapshot, so the list may
 * change during delivery. Notify may also be called again from inside an observer, and each nested
 * call then works on its own snapshot.
 */
#include "profile/missions/Subject.h"

#include <algorithm>
#include <utility>

namespace quintet {

void Subject::addObserver(std::shared_ptr<Observer> observer) {
    if (observer) m_Observers.push_back(std::move(observer));
}

void Subject::removeObserver(const Observer* observer) {
    const auto it = std::find_if(m_Observers.begin(), m_Observers.end(),
                                 [observer](const auto& held) { return held.get() == observer; });
    if (it != m_Observers.end()) m_Observers.erase(it);
}

void Subject::clearObserver() { m_Observers.clear(); }

bool Subject::IsRegistered(const Observer* observer) const {
    return std::any_of(m_Observers.begin(), m_Observers.end(),
                       [observer](const auto& held) { return held.get() == observer; });
}

void Subject::Notify(MissionTargetID id, const std::string& info) {
    // The snapshot also keeps every observer alive while it is being told.
    if (m_Depth == m_Snapshots.size()) m_Snapshots.emplace_back();
    std::vector<std::shared_ptr<Observer>>& snapshot = m_Snapshots[m_Depth];
    snapshot.assign(m_Observers.begin(), m_Observers.end());
    // The destructor restores the depth and releases the held observers even when one throws. An
    // outer call uses snapshot 0 and raises the depth to 1, so a nested call takes snapshot 1.
    struct Nesting {
        std::size_t& depth;
        std::vector<std::shared_ptr<Observer>>& snapshot;
        ~Nesting() {
            snapshot.clear();
            --depth;
        }
    } nesting{++m_Depth, snapshot};
    for (const auto& observer : snapshot) {
        // Checked against the live list, since an earlier observer may have removed this one.
        if (IsRegistered(observer.get())) observer->onNotify(id, info);
    }
}

}  // namespace quintet
