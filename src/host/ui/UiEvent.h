#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace host {

// A widget's event: listeners added in code or bound by a template, called in the order added.
// A listener added or removed while it runs takes effect from the next call.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener listener) { m_Listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_Listeners.clear(); }
    std::size_t listenerCount() const { return m_Listeners.size(); }
    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = m_Listeners;
        for (const Listener& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener> m_Listeners;
};

}  // namespace host
