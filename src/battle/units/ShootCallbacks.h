#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace quintet {

// Callables without arguments that can be combined and taken apart again.
class ShootCallbacks {
public:
    // The id to remove it by.
    int Add(std::function<void()> callback) {
        m_Entries.push_back({++m_LastId, std::move(callback)});
        return m_LastId;
    }
    void Remove(int id) {
        std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void Set(std::function<void()> callback) {
        Clear();
        if (callback) Add(std::move(callback));
    }
    void Clear() { m_Entries.clear(); }
    bool empty() const { return m_Entries.empty(); }
    void Invoke() const {
        for (const Entry& entry : m_Entries) entry.callback();
    }

private:
    struct Entry {
        int id;
        std::function<void()> callback;
    };
    std::vector<Entry> m_Entries;
    int m_LastId = 0;
};

}  // namespace quintet
