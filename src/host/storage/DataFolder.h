#pragma once

#include <filesystem>
#include <optional>

namespace host {

// The folder of the player's data (the preference store): the command line's folder if given,
// else $QUINTET_DATA, else $XDG_DATA_HOME/quintet, else ~/.local/share/quintet, else ./quintet-data.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& fromCommandLine = std::nullopt);

}  // namespace host
