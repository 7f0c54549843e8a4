/*
 * Moves a save text between the preference store and a plain file. Both directions first require
 * the store or its backup to exist, so a wrong folder is refused instead of passing for a new
 * player. Export copies one key's text into a new file. Import loads the text on trial in a
 * temporary engine, and only when that succeeds opens the real store, sets the current save aside
 * and writes both changes together. The options must name a preference file, and no other engine
 * may be alive during an import.
 */
#include "game/SaveTransfer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "core/DateText.h"
#include "core/EventManager.h"
#include "data/GameData.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/internal/PreferenceStore.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReplacedKeyPrefix = "SuperFetch.replaced.";

// Refusals go to stderr and success lines to stdout; returning 1 lets a caller print and leave in
// one statement.
int Refuse(const std::string& line) {
    std::fprintf(stderr, "quintet: %s\n", line.c_str());
    return 1;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link with a missing target still counts as
    // existing and Export will not write through it. A path that cannot be examined for another
    // reason counts as existing too.
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// The text of a key holding one; none for a missing key or a number.
std::optional<std::string> TextAt(const host::PreferenceStore& store, const std::string& key) {
    if (!store.HasKey(key)) return std::nullopt;
    // A key of another kind reads as the default, whichever default is asked for.
    std::string text = store.GetString(key, "a");
    // A key that really holds "a" gives "a" both times and is returned; a number gives "a" and
    // then "b", which tells it apart.
    if (text == "a" && store.GetString(key, "b") == "b") return std::nullopt;
    return text;
}

// The save texts kept beside the save: "SuperFetch.corrupt.1, SuperFetch.replaced.1".
std::string KeptTexts(const host::PreferenceStore& store) {
    std::string list;
    for (const std::string prefix : {ProfileManager::kCorruptKeyPrefix, kReplacedKeyPrefix}) {
        // Numbering starts at 1 and the listing stops at the first gap: with 1, 2 and 4 present,
        // only 1 and 2 are named.
        for (int n = 1; store.HasKey(prefix + std::to_string(n)); ++n) {
            list += (list.empty() ? "" : ", ") + prefix + std::to_string(n);
        }
    }
    return list.empty() ? "none" : list;
}

// The whole file, or the reason it cannot be read.
std::string ReadFile(const fs::path& file, std::string& reason) {
    // Success leaves the reason untouched, so callers must test the reason and not the text: an
    // empty file gives empty text and no reason.
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) {
        reason = file.string() + " cannot be read: there is no such file";
        return {};
    }
    // Some platforms open a folder as a stream and fail only on reading, so it is caught
    // beforehand.
    if (fs::is_directory(status)) {
        reason = file.string() + " cannot be read: it is a folder";
        return {};
    }
    // Binary mode keeps line endings and other bytes exactly as they are in the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = file.string() + " cannot be read: " + std::strerror(errno);
        return {};
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) reason = file.string() + " cannot be read: " + std::strerror(errno);
    return text;
}

}  // namespace

SaveTransfer::SaveTransfer(host::EngineOptions options) : m_Options(std::move(options)) {}

std::string SaveTransfer::NotAPlayersFolder() const {
    const fs::path& store = *m_Options.preferenceFile;
    if (Exists(store) || Exists(host::PreferenceStore::BackupPath(store))) return {};
    return store.parent_path().string() + " holds no player's data (no " + store.filename().string() + ")";
}

int SaveTransfer::Export(const std::string& key, const fs::path& file) const {
    if (const std::string reason = NotAPlayersFolder(); !reason.empty()) return Refuse(reason + "; nothing was written");
    if (Exists(file)) return Refuse(file.string() + " already exists; it was left as it is");
    const host::PreferenceStore store = host::PreferenceStore::OpenFile(*m_Options.preferenceFile);
    if (!store.HasKey(key)) {
        return Refuse("no key \"" + key + "\" in " + store.path().string() + " (save texts kept there: " +
                      KeptTexts(store) + "); nothing was written");
    }
    const std::optional<std::string> text = TextAt(store, key);
    if (!text) return Refuse("\"" + key + "\" holds a number, not a text; nothing was written");
    {
        std::ofstream out(file, std::ios::binary);
        if (out) out.write(text->data(), static_cast<std::streamsize>(text->size()));
        // Closing flushes the last bytes, so a full disk shows in the stream's state here, before
        // success is reported.
        if (out) out.close();
        if (!out) {
            // The cause is taken before the removal, which could overwrite errno.
            const std::string cause = std::strerror(errno);
            std::error_code ignored;
            // A partly written file is removed; left behind, it would make the next try fail as
            // already existing.
            fs::remove(file, ignored);
            return Refuse(file.string() + " cannot be written: " + cause);
        }
    }
    std::printf("quintet: wrote \"%s\" (%zu bytes) to %s\n", key.c_str(), text->size(), file.string().c_str());
    return 0;
}

std::string SaveTransfer::CorruptionOf(const std::string& text, std::string& notes) const {
    // The start-up's own reading, on a store in memory: the bus, the tables, then the profile
    // manager, which loads the save or keeps it aside as corrupt.
    host::EngineOptions options = m_Options;
    // Without a file, whatever the trial load stores stays out of the player's data.
    options.preferenceFile.reset();
    // The earlier console setting is put back at the end, so a console that was already off stays
    // off.
    const bool console = host::Log::consoleEnabled();
    host::Log::SetConsoleEnabled(false);
    std::string reason;
    {
        host::Engine engine(options);
        host::LogCapture capture;
        // The text must be in place before ProfileManager is added, because that is when the save
        // is loaded.
        host::PlayerPrefs::SetString(PlayerProfile::kSaveKey, text);
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject::Create("GameData").AddComponent<GameData>();
        const ProfileManager& manager = host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        if (!manager.corruptSaveKey().empty()) {
            // The default text keeps the result from being empty when no reason was stored; an
            // empty result would tell Import that the save loads.
            reason = host::PlayerPrefs::GetString(manager.corruptSaveKey() + ".reason", "it cannot be loaded");
        } else {
            for (const host::LogEntry& entry : capture.Entries()) {
                // Each entry begins with a line break, so the notes can follow directly after the
                // heading Import prints.
                if (entry.level != host::LogLevel::Info) notes += "\n  " + entry.text;
            }
        }
    }
    host::Log::SetConsoleEnabled(console);
    return reason;
}

int SaveTransfer::Import(const fs::path& file) const {
    if (const std::string reason = NotAPlayersFolder(); !reason.empty()) return Refuse(reason + "; nothing was changed");
    std::string unreadable;
    const std::string text = ReadFile(file, unreadable);
    if (!unreadable.empty()) return Refuse(unreadable + "; nothing was changed");
    // ReadFile reports no reason for an empty file, so it is refused separately.
    if (text.empty()) return Refuse(file.string() + " is empty, not a save; nothing was changed");
    std::string notes;
    if (const std::string reason = CorruptionOf(text, notes); !reason.empty()) {
        return Refuse(file.string() + " would be a corrupt save: " + reason + "; nothing was changed");
    }

    host::PreferenceStore store = host::PreferenceStore::OpenFile(*m_Options.preferenceFile);
    std::string kept = "there was no save to replace";
    // A missing save, or a key holding a number, leaves nothing to set aside.
    if (const std::optional<std::string> current = TextAt(store, PlayerProfile::kSaveKey)) {
        int n = 1;
        while (store.HasKey(kReplacedKeyPrefix + std::to_string(n))) ++n;
        // The first unused number is taken, so earlier copies survive: with 1 and 2 in use, the
        // key ends in 3.
        const std::string key = kReplacedKeyPrefix + std::to_string(n);
        store.SetString(key, *current);
        store.SetString(key + ".found", DateText::FormatFixed(m_Options.clockStart));
        kept = "the save it replaces is kept under \"" + key + "\"";
    }
    store.SetString(PlayerProfile::kSaveKey, text);
    // The save and the one it replaces land together or not at all.
    if (!store.Save()) return Refuse(store.path().string() + " could not be written; nothing was changed");
    // With no notes, both the heading and the list print as empty strings.
    std::printf("quintet: %s is the save now; %s%s%s\n", file.string().c_str(), kept.c_str(),
                notes.empty() ? "" : ". The game repairs at load:", notes.c_str());
    return 0;
}

}  // namespace quintet
