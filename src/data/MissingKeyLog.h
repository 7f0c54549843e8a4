#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "host/log/Log.h"

namespace quintet {

// Lookups of a level, rank or tier the authored rows do not reach answer with the
// nearest row below (the first row when the key is below them all) instead of
// failing; each missing key is logged once, so a per-frame caller cannot flood the log.
class MissingKeyLog {
public:
    explicit MissingKeyLog(std::string table) : m_Table(std::move(table)) {}

    // The row of `key`, or the nearest one as above; nullptr only when `rows` is empty.
    template <class Row>
    const Row* Find(const std::map<int, Row>& rows, int key) const {
        if (auto it = rows.find(key); it != rows.end()) return &it->second;
        if (rows.empty()) {
            Report(key, "the table is empty");
            return nullptr;
        }
        auto it = rows.upper_bound(key);
        if (it != rows.begin()) --it;
        Report(key, "using the row of " + std::to_string(it->first));
        return &it->second;
    }

    void Clear() { m_Logged.clear(); }

private:
    void Report(int key, const std::string& what) const {
        if (!m_Logged.insert(key).second) return;
        host::Log::Warning("\"" + m_Table + "\" has no row " + std::to_string(key) + ": " + what);
    }

    std::string m_Table;
    mutable std::set<int> m_Logged;
};

}  // namespace quintet
