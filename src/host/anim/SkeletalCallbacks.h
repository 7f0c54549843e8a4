#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "host/anim/TrackEntry.h"

namespace host {

// Listeners of one kind of skeletal callback; each is told the track entry it concerns.
template <class... Args>
class SkeletalCallbacks {
public:
    using Listener = std::function<void(const TrackEntry&, Args...)>;
    int Add(Listener listener) {
        m_Listeners.push_back({++m_Next, std::move(listener)});
        return m_Next;
    }
    void Remove(int id) { std::erase_if(m_Listeners, [id](const auto& l) { return l.id == id; }); }
    void Clear() { m_Listeners.clear(); }
    std::size_t size() const { return m_Listeners.size(); }
    void Raise(const TrackEntry& entry, Args... args) const {
        // Listeners added or removed by a listener take effect from the next raise.
        for (std::size_t i = 0, n = m_Listeners.size(); i < n && i < m_Listeners.size(); ++i) {
            const auto listener = m_Listeners[i].listener;  // the list may change inside the call
            listener(entry, args...);
        }
    }

private:
    struct Item {
        int id;
        Listener listener;
    };
    std::vector<Item> m_Listeners;
    int m_Next = 0;
};

}  // namespace host
