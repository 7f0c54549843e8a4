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

// Folders match without regard to case (layouts are asked for as "Levels/..." in a "levels"
// folder); file names match exactly, so a table named with the wrong case is reported missing.
// In memory the same: the key is the path with its folders in lower case.
std::string Key(std::string_view path) {
    std::string key(path);
    const std::size_t lastSlash = key.rfind('/');
    if (lastSlash == std::string::npos) return key;
    for (std::size_t i = 0; i < lastSlash; ++i) key[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[i])));
    return key;
}

// The folder's entry named like the part: as written first, else (for a folder) the first in
// name order that matches without regard to case.
std::optional<std::filesystem::path> Entry(const std::filesystem::path& folder, std::string_view part, bool isFile) {
    std::error_code error;
    const std::filesystem::path exact = folder / std::string(part);
    if (std::filesystem::exists(exact, error)) {
        // On a file system that ignores case itself, exists() says nothing about the case.
        if (!isFile) return exact;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            if (it->path().filename().string() == part) return it->path();
        }
        return std::nullopt;
    }
    if (isFile) return std::nullopt;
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
        const auto next = Entry(at, last ? std::string(parts[i]) + ".json" : std::string(parts[i]), last);
        if (!next) return std::nullopt;
        at = *next;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(at, error)) return std::nullopt;
    return at;
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) const {
    const auto text = ShareText(path);
    if (!text) return std::nullopt;
    return *text;
}

std::shared_ptr<const std::string> ResourceStore::ShareText(std::string_view path) const {
    if (!IsSafePath(path)) return nullptr;
    if (const auto added = m_Texts.find(Key(path)); added != m_Texts.end()) return added->second;
    const auto file = Locate(path);
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<const std::string>(std::move(text).str());
}

void ResourceStore::AddText(std::string_view path, std::string text) {
    m_Texts.insert_or_assign(Key(path), std::make_shared<const std::string>(std::move(text)));
}

bool ResourceStore::Exists(std::string_view path) const {
    if (!IsSafePath(path)) return false;
    return m_Texts.find(Key(path)) != m_Texts.end() || Locate(path).has_value();
}

}  // namespace host
