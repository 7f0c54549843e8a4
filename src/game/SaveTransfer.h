#pragma once

#include <filesystem>
#include <string>

#include "host/engine/EngineOptions.h"

namespace quintet {

// The player's way to take a save text out of the preference store (one kept aside as corrupt,
// say) and to put a mended one back as the save. Each step prints one line and returns the exit
// code: 0 done, 1 refused with its reason and nothing changed.
class SaveTransfer {
public:
    // `options` as the game would run: the store file, the content (for the check) and the clock.
    explicit SaveTransfer(host::EngineOptions options);

    // Writes the text under `key` to `file`, a new file.
    int Export(const std::string& key, const std::filesystem::path& file) const;
    // Reads `file` the way a start reads the save; a text that would load becomes the save, the
    // save it replaces kept under "SuperFetch.replaced.N" (with ".found"), in one commit.
    int Import(const std::filesystem::path& file) const;

private:
    // Why the folder holds no player's data; empty when it does.
    std::string NotAPlayersFolder() const;
    // Why the game would keep `text` aside rather than load it; empty when it loads. The
    // warnings of the load (its repairs) are added to `notes`.
    std::string CorruptionOf(const std::string& text, std::string& notes) const;

    host::EngineOptions m_Options;
};

}  // namespace quintet
