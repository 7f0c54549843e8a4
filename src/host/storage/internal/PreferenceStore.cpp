/*
 * Keeps the preferences in memory and decides at opening which file they come from. OpenFile
 * examines the store, then opens it, makes a new one, restores the backup or refuses with
 * PreferenceStoreError. After that the getters read only m_Values, while each write goes both to
 * m_Values and to m_Changes, the batch for the next Save. Save commits that batch through the
 * database, clears it only on success and then refreshes the backup. A store without a database
 * follows the same path but skips the file work.
 */
#include "host/storage/internal/PreferenceStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "host/log/Log.h"
#include "host/storage/internal/PreferenceStoreDatabase.h"
#include "host/storage/internal/PreferenceStoreFiles.h"
#include "host/text/FloatText.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using State = StoreExamination::State;

// The stored value when the key holds one of kind T, else the default.
template <class T>
T ValueOr(const std::map<std::string, PreferenceStore::Value, std::less<>>& values, std::string_view key,
          T defaultValue) {
    // The map's transparent comparison finds a string_view key without building a string.
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

// As it never returns, OpenFile can end its last handlers with it and needs no return value there.
[[noreturn]] void Refuse(const std::string& line) { throw PreferenceStoreError("Preference store " + line); }

// "is damaged (the value of "gold" fails its checksum)", "is missing".
std::string WhatIsWrong(const StoreExamination& examined) {
    switch (examined.state) {
        case State::kMissing: return "is missing";
        case State::kEmpty: return "is empty";
        case State::kSound: return "is sound";
        case State::kBad: return std::string(Describe(examined.trouble)) + " (" + examined.cause + ")";
    }
    // Reached only if the state holds a number outside the enumerators.
    return "cannot be used";
}

// Troubles of the machine, not of the file: nothing is moved or restored over them.
bool IsTroubleOfTheMachine(const StoreExamination& examined) {
    return examined.state == State::kBad && (examined.trouble == StoreTrouble::kCannotRead ||
                                             examined.trouble == StoreTrouble::kCannotWrite ||
                                             examined.trouble == StoreTrouble::kDiskFull);
}

// Turns a file system failure into the fault type that OpenFile's handlers describe, keeping a
// full disk apart from other causes.
StoreFault FaultOf(const std::system_error& failure) {
    const bool full = failure.code() == std::errc::no_space_on_device;
    return StoreFault(full ? StoreTrouble::kDiskFull : StoreTrouble::kCannotWrite, failure.what());
}

// Looks at the link itself, so a dangling symlink counts as existing. So does a path whose status
// cannot be read: only a definite "not found" gives false.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceStoreDatabase> database, std::filesystem::path path)
    : m_Database(std::move(database)), m_Path(std::move(path)) {}

// The moves and the destructor are defined here because the header only declares
// PreferenceStoreDatabase, and unique_ptr needs the complete type to delete it.
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

// The null database is what marks a store as memory only: Save and WriteBackup test for it.
PreferenceStore PreferenceStore::InMemory() { return PreferenceStore(nullptr, {}); }

// The suffix is added to the whole name and replaces no extension: "preferences.db" becomes
// "preferences.db.bak".
fs::path PreferenceStore::BackupPath(const fs::path& path) { return path.string() + ".bak"; }

// Opens a file already examined as sound and takes over the values that examination read, so the
// rows are not read again. The database is opened first: for a file of the earlier version that
// adds the checksums, and the backup image then has them too.
PreferenceStore PreferenceStore::OpenSound(const fs::path& path, StoreExamination examined,
                                           const PreferenceStoreFaults& faults, bool writeBackup) {
    PreferenceStore store(std::make_unique<PreferenceStoreDatabase>(path, examined.earlierVersion, faults), path);
    store.m_Values = std::move(examined.values);
    store.m_Faults = faults;
    if (writeBackup) {
        try {
            WriteFileDurably(BackupPath(path), store.m_Database->Image(), faults.diskFull);
        } catch (const std::system_error& failure) {
            throw FaultOf(failure);
        }
    }
    return store;
}

PreferenceStore PreferenceStore::OpenFile(const fs::path& path, const PreferenceStoreFaults& faults) {
    const std::string name = path.string();
    const fs::path backup = BackupPath(path);
    // A bare file name has an empty parent path; "." gives the folder checks below something to
    // test.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Refuse(name + " cannot be written: its folder cannot be made (" + error.message() + "); nothing was changed");
    if (fs::is_directory(path)) Refuse(name + " cannot be read: it is a folder; nothing was changed");
    // Write access to the file alone is not enough: SQLite makes its log beside the store, and the
    // backup is written into the same folder.
    if (faults.folderReadOnly || ::access(folder.c_str(), W_OK | X_OK) != 0) {
        // With the fault set, access() is not called and errno means nothing, so EACCES is named
        // instead.
        const char* cause = std::strerror(faults.folderReadOnly ? EACCES : errno);
        Refuse(name + " cannot be written: its folder " + folder.string() + " may not be changed (" + cause +
               "); nothing was changed");
    }

    StoreExamination main = ExamineStore(path);
    try {
        if (main.state == State::kSound) return OpenSound(path, std::move(main), faults, true);
        if (IsTroubleOfTheMachine(main)) Refuse(name + " " + WhatIsWrong(main) + "; nothing was changed");
        // Being fresh allows a new store only when there is no backup. A missing or empty store
        // that has one goes on to the restore below, so losing the file does not start a new
        // player.
        const bool fresh = main.state == State::kMissing || main.state == State::kEmpty;
        if (!Exists(backup)) {
            if (!fresh) {
                Refuse(name + " " + WhatIsWrong(main) + " and has no backup " + backup.string() +
                       ": left as it is; move it away to start a new player");
            }
            // Nothing of the player's is here yet (an empty file holds nothing to keep). A log left
            // without its store would be read into the new one: it is moved aside first.
            if (Exists(name + "-wal") || Exists(name + "-shm")) {
                try {
                    Log::Warning("Preference store " + name + " " + WhatIsWrong(main) + " but its log is not: moved to " +
                                 MoveAside(path).string() + "; a new store is made");
                } catch (const std::system_error& failure) {
                    throw FaultOf(failure);
                }
            }
            PreferenceStoreDatabase::CreateEmpty(path, faults);
            // The new file passes the same examination as an old one before it is opened, which
            // also supplies the examination OpenSound needs.
            StoreExamination created = ExamineStore(path);
            if (created.state != State::kSound) Refuse(name + " " + WhatIsWrong(created) + " after it was made");
            return OpenSound(path, std::move(created), faults, true);
        }
    } catch (const StoreFault& fault) {
        Refuse(name + " " + Describe(fault.trouble()) + " (" + fault.what() + "); nothing was changed");
    }

    // The backup is judged before anything is moved, so when it is unusable too, both files stay
    // where they are.
    StoreExamination saved = ExamineStore(backup);
    if (saved.state != State::kSound) {
        Refuse(name + " " + WhatIsWrong(main) + " and its backup " + backup.string() + " " + WhatIsWrong(saved) +
               ": both left as they are; move them away to start a new player");
    }
    const std::string savedAt = ModifiedTimeText(backup);
    // Changed only once MoveAside has returned, so the messages below tell how far the restore
    // got.
    std::string moved = "nothing was moved";
    try {
        // A log without its store is moved as well; left in place, SQLite would read it as part of
        // the restored file.
        if (main.state != State::kMissing || Exists(name + "-wal") || Exists(name + "-shm")) {
            moved = "moved to " + MoveAside(path).string();
        }
        // The backup is copied, not renamed, so it is still there if a later step fails.
        WriteFileDurably(path, ReadWholeFile(backup), faults.diskFull);
        // The copy is examined again from the disk, and its values, not those of the backup's
        // examination, are what the store takes.
        StoreExamination restored = ExamineStore(path);
        if (restored.state != State::kSound) {
            throw StoreFault(restored.trouble, "the restored copy " + WhatIsWrong(restored));
        }
        // No backup is written here: the file was just made from it.
        PreferenceStore store = OpenSound(path, std::move(restored), faults, false);
        Log::Error("Preference store " + name + " " + WhatIsWrong(main) + ": " + moved + "; restored its backup " +
                   backup.string() + ", the save of " + savedAt + " (" + std::to_string(store.m_Values.size()) +
                   " values)");
        return store;
    } catch (const std::system_error& failure) {
        const StoreFault fault = FaultOf(failure);
        Refuse(name + " " + WhatIsWrong(main) + ": " + moved + "; its backup " + backup.string() +
               " could not be restored (" + Describe(fault.trouble()) + ": " + fault.what() + ") and is kept");
    } catch (const StoreFault& fault) {
        Refuse(name + " " + WhatIsWrong(main) + ": " + moved + "; its backup " + backup.string() +
               " could not be restored (" + Describe(fault.trouble()) + ": " + fault.what() + ") and is kept");
    }
}

// The type of the default selects the kind that is looked for. With "gold" stored as the int 5,
// GetFloat("gold", 1.5f) gives 1.5.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return ValueOr(m_Values, key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return ValueOr(m_Values, key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string defaultValue) const {
    return ValueOr(m_Values, key, std::move(defaultValue));
}

// Every setter ends here, so the values, the pending changes and the test records stay in step.
void PreferenceStore::Put(std::string_view key, Value value) {
    if (m_KeepRecords) {
        std::string shown;
        if (const int* i = std::get_if<int>(&value)) {
            shown = std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            shown = ShortestFloatText(*f);
        } else {
            shown = std::get<std::string>(value);
        }
        m_Writes.push_back(std::string(key) + "=" + shown);
    }
    // The value is copied into m_Values first and moved into m_Changes second; the other way round
    // would store a moved-from value.
    m_Values.insert_or_assign(std::string(key), value);
    m_Changes.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }

// Ignores the kind: it can be true for a key whose getter of another kind returns the default.
bool PreferenceStore::HasKey(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = m_Values.find(key);
    // Deleting an absent key leaves no change and no record, so it does not make the next Save
    // commit.
    if (found == m_Values.end()) return;
    if (m_KeepRecords) m_Writes.push_back(std::string(key) + " deleted");
    m_Values.erase(found);
    // The deletion is noted even if the key was set since the last save and is not in the file;
    // the DELETE then matches no row.
    m_Changes.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
    if (m_KeepRecords) m_Writes.emplace_back("all deleted");
    m_Values.clear();
    // Pending changes are dropped because m_ClearAll covers them. Later writes collect anew and
    // are applied after the clearing: DeleteAll, then SetInt("a", 1), saves a table holding only
    // "a".
    m_Changes.clear();
    m_ClearAll = true;
}

bool PreferenceStore::Save() {
    if (!HasUnsavedChanges()) return true;
    if (m_Database) {
        // On an error the function returns before the batch is cleared, so the next Save tries it
        // again together with newer changes.
        const std::string error = m_Database->Commit(m_ClearAll, m_Changes, m_BeforeCommit);
        if (!error.empty()) {
            Log::Error("Preference store " + m_Path.string() + ": save failed, changes kept for the next save: " + error);
            return false;
        }
    }
    if (m_KeepRecords) {
        // DeleteAll followed by setting "b" and "a" is recorded as "all deleted,a,b", as the map
        // iterates in key order.
        std::string committed = m_ClearAll ? "all deleted" : "";
        for (const auto& [key, unused] : m_Changes) committed += (committed.empty() ? "" : ",") + key;
        m_Saves.push_back(std::move(committed));
    }
    m_Changes.clear();
    m_ClearAll = false;
    // The save is kept whatever happens to its copy; a stale backup is still a sound one.
    WriteBackup();
    return true;
}

bool PreferenceStore::WriteBackup() {
    if (!m_Database) return true;
    try {
        // Unsynced, the rename may be lost to a power cut: what remains is the previous copy, as sound.
        WriteFileDurably(BackupPath(m_Path), m_Database->Image(), m_Faults.diskFull, false);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Preference store " + m_Path.string() + ": its backup cannot be written: " + failure.what());
        return false;
    }
}

bool PreferenceStore::HasUnsavedChanges() const { return m_ClearAll || !m_Changes.empty(); }

const std::filesystem::path& PreferenceStore::path() const { return m_Path; }

// An empty function turns the hook off. One that throws makes Commit roll back, so Save returns
// false and keeps the changes.
void PreferenceStore::SetBeforeCommitHook(std::function<void()> hook) { m_BeforeCommit = std::move(hook); }

}  // namespace host
