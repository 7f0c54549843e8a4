#include "host/resources/internal/ResourceStore.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace host {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The entry of the folder named like the part: as written first, else the first (in name
// order) that matches without regard to case.
std::optional<std::filesystem::path> Entry(const std::filesystem::path& folder, std::string_view part) {
    std::error_code error;
    const std::filesystem::path exact = folder / std::string(part);
    if (std::filesystem::exists(exact, error)) return exact;
    std::vector<std::filesystem::path> matches;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (SameIgnoringCase(it->path().filename().string(), part)) matches.push_back(it->path());
    }
    if (matches.empty()) return std::nullopt;
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

bool ResourceStore::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        return false;
    }
    for (std::string_view part : Split(path)) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

std::optional<std::filesystem::path> ResourceStore::Locate(std::string_view path) const {
    std::filesystem::path at = m_Root;
    const auto parts = Split(path);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        const auto next = Entry(at, last ? std::string(parts[i]) + ".json" : std::string(parts[i]));
        if (!next) return std::nullopt;
        at = *next;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(at, error)) return std::nullopt;
    return at;
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) const {
    if (!IsSafePath(path)) return std::nullopt;
    if (const auto added = m_Texts.find(path); added != m_Texts.end()) return added->second;
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ResourceStore::AddText(std::string_view path, std::string text) {
    m_Texts.insert_or_assign(std::string(path), std::move(text));
}

bool ResourceStore::Exists(std::string_view path) const {
    if (!IsSafePath(path)) return false;
    return m_Texts.find(path) != m_Texts.end() || Locate(path).has_value();
}

}  // namespace host
