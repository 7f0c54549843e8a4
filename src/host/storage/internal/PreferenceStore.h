#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/storage/internal/PreferenceStoreFaults.h"

namespace host {

class PreferenceStoreDatabase;
struct StoreExamination;

// A store that cannot be used: one line naming the file, what is wrong with it (cannot be read,
// cannot be written, disk full, damaged, not ours) and what was done.
class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Int, float and text values by key. Values live in memory; Save() commits every key changed
// since the last save in one SQLite transaction, so keys saved together land together or not
// at all. A key holds one kind of value: reading it as another kind gives the default.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    static constexpr const char* kFileName = "preferences.db";

    // Memory only (tests): Save() keeps nothing beyond the process.
    static PreferenceStore InMemory();
    // Opens or creates the file (and its folders) for reading and writing. Every value is checked
    // against its checksum first, and nothing is written into a file before it is known to be a
    // store of ours. A damaged (or foreign) file with a sound backup is moved aside and the backup
    // restored, with an error logged; otherwise PreferenceStoreError, and no file is changed.
    // A store that cannot be written is refused here, not at the first save.
    static PreferenceStore OpenFile(const std::filesystem::path& path, const PreferenceStoreFaults& faults = {});
    // "<path>.bak": the copy of the store as last verified.
    static std::filesystem::path BackupPath(const std::filesystem::path& path);

    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;
    ~PreferenceStore();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the changes since the last save, then replaces the backup with the file as saved.
    // On failure nothing of the batch is kept in the file, the changes stay pending for the next
    // Save(), an error is logged and false returned. A backup that cannot be written is logged
    // and leaves the previous one.
    bool Save();
    bool HasUnsavedChanges() const;
    // Empty for the in-memory store.
    const std::filesystem::path& path() const;
    // Replaces the backup with the file as it reads now. Logs an error and returns false when it
    // cannot; true for the in-memory store.
    bool WriteBackup();

    // Fault injection for crash tests: runs inside the save's transaction, after the writes and
    // before the commit.
    void SetBeforeCommitHook(std::function<void()> hook);
    // Records for tests, kept only while asked (Engine::KeepTestRecords), so that play holds no
    // growing list. Every write since then, in call order, as "key=value", "key deleted" or
    // "all deleted".
    const std::vector<std::string>& writes() const { return m_Writes; }
    // Every save since then that committed something, in order: its keys (sorted,
    // comma-joined), led by "all deleted" when it cleared the store. A failed save or one with
    // nothing to do adds none.
    const std::vector<std::string>& saves() const { return m_Saves; }
    void KeepRecords(bool keep) { m_KeepRecords = keep; }

private:
    PreferenceStore(std::unique_ptr<PreferenceStoreDatabase> database, std::filesystem::path path);
    static PreferenceStore OpenSound(const std::filesystem::path& path, StoreExamination examined,
                                     const PreferenceStoreFaults& faults, bool writeBackup);
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> m_Values;
    // Changes since the last save: a value, or nullopt for a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> m_Changes;
    std::vector<std::string> m_Writes;  // "key=value", "key deleted", "all deleted"
    std::vector<std::string> m_Saves;
    bool m_ClearAll = false;
    bool m_KeepRecords = false;
    std::unique_ptr<PreferenceStoreDatabase> m_Database;
    std::filesystem::path m_Path;
    PreferenceStoreFaults m_Faults;
    std::function<void()> m_BeforeCommit;
};

}  // namespace host
