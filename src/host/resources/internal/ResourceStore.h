#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The engine's asset access behind the Resources facade.
class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path root) : m_Root(std::move(root)) {}

    std::optional<std::string> LoadText(std::string_view path) const;
    // The same text without a copy of an in-memory one; null when absent.
    std::shared_ptr<const std::string> ShareText(std::string_view path) const;
    void AddText(std::string_view path, std::string text);
    bool Exists(std::string_view path) const;
    const std::filesystem::path& root() const { return m_Root; }

    // A resource path is relative, non-empty, without "." or ".." parts or backslashes.
    static bool IsSafePath(std::string_view path);

private:
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    std::filesystem::path m_Root;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> m_Texts;
};

}  // namespace host
