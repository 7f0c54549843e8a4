#pragma once

#include <string>
#include <vector>

namespace quintet::content {

// What is wrong with the content, in words its author understands.
class Findings {
public:
    void Add(std::string problem) { m_Problems.push_back(std::move(problem)); }
    bool empty() const { return m_Problems.empty(); }
    const std::vector<std::string>& problems() const { return m_Problems; }

    // One problem a line, at most `limit` of them, with a count of the rest.
    std::string Text(std::size_t limit = 60) const {
        std::string text;
        for (std::size_t i = 0; i < m_Problems.size() && i < limit; ++i) {
            text += "  " + m_Problems[i] + "\n";
        }
        if (m_Problems.size() > limit) {
            text += "  ... and " + std::to_string(m_Problems.size() - limit) + " more\n";
        }
        return text;
    }

private:
    std::vector<std::string> m_Problems;
};

}  // namespace quintet::content

