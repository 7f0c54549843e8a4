#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "host/storage/internal/PreferenceStoreFaults.h"

struct sqlite3;

namespace host {

// What is wrong with a store file, as the player's message names it.
enum class StoreTrouble { kCannotRead, kCannotWrite, kDiskFull, kDamaged, kNotOurs };

// "cannot be read", "cannot be written", "cannot be written: the disk is full", "is damaged",
// "is not a preference store".
const char* Describe(StoreTrouble trouble);

// A store step that failed; what() is the short cause.
class StoreFault : public std::runtime_error {
public:
    StoreFault(StoreTrouble trouble, const std::string& cause) : std::runtime_error(cause), m_Trouble(trouble) {}
    StoreTrouble trouble() const { return m_Trouble; }

private:
    StoreTrouble m_Trouble;
};

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
using StoreChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

// What a look at a file that writes nothing found.
struct StoreExamination {
    enum class State { kMissing, kEmpty, kSound, kBad };
    State state = State::kMissing;
    StoreTrouble trouble = StoreTrouble::kDamaged;  // when bad
    std::string cause;                              // when bad
    StoredValues values;                            // when sound
    bool earlierVersion = false;                    // sound, but written before values had checksums
};

// Opens the file read-only and checks, in this order, that it is an SQLite file of ours (its
// identity and nothing but our table and its index), that SQLite finds it whole, and that every
// value matches its checksum. Never writes the file.
StoreExamination ExamineStore(const std::filesystem::path& path);

// The open SQLite file of a store that was examined sound.
class PreferenceStoreDatabase {
public:
    // Makes a new, empty store at the path: built in memory, written beside it and renamed into
    // place, so no half-made store is ever found there. Throws StoreFault.
    static void CreateEmpty(const std::filesystem::path& path, const PreferenceStoreFaults& faults);

    // Opens for writing or not at all: a file SQLite could only read, or a write transaction that
    // cannot begin, throws StoreFault. A store of the earlier version gets its checksums here.
    PreferenceStoreDatabase(const std::filesystem::path& path, bool earlierVersion, const PreferenceStoreFaults& faults);
    ~PreferenceStoreDatabase();
    PreferenceStoreDatabase(const PreferenceStoreDatabase&) = delete;
    PreferenceStoreDatabase& operator=(const PreferenceStoreDatabase&) = delete;

    // Returns the error text, empty on success.
    std::string Commit(bool clearAll, const StoreChanges& changes, const std::function<void()>& beforeCommit);
    // The whole store as one file's bytes (marked for a rollback journal, so it opens alone).
    std::string Image();

private:
    void Open(bool earlierVersion, const PreferenceStoreFaults& faults);
    [[noreturn]] void Fail(StoreTrouble fallback, const std::string& what, int code);
    void Exec(const char* sql, StoreTrouble fallback, const char* what);
    void AddChecksums();
    std::string Write(bool clearAll, const StoreChanges& changes);

    std::filesystem::path m_Path;
    sqlite3* m_Db = nullptr;
};

}  // namespace host
