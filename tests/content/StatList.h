#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quintet::content {

// A rank column's text "CRIT:5|ATK:10" split into (stat name, value text) pairs;
// nullopt when an entry lacks its ":" (the loader then rejects the row).
inline std::optional<std::vector<std::pair<std::string, std::string>>> SplitStatList(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        const std::string entry = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            return std::nullopt;
        }
        const std::size_t next = entry.find(':', colon + 1);
        entries.emplace_back(entry.substr(0, colon),
                             entry.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1));
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 1;
    }
    return entries;
}

}  // namespace quintet::content

