/*
 * Tries the possible sources of a folder path in turn and returns the first that is not empty. It
 * builds the path without checking or creating the folder.
 */
#include "host/storage/DataFolder.h"

#include <cstdlib>

namespace host {
namespace {

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next source gets its turn.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& fromCommandLine) {
    if (fromCommandLine && !fromCommandLine->empty()) return *fromCommandLine;
    if (auto folder = FromEnvironment("QUINTET_DATA")) return *folder;
    if (auto xdg = FromEnvironment("XDG_DATA_HOME")) return *xdg / "quintet";
    if (auto home = FromEnvironment("HOME")) return *home / ".local" / "share" / "quintet";
    return std::filesystem::path("quintet-data");
}

}  // namespace host
