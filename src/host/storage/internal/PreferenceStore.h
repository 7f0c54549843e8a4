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

namespace host {

// A store file that cannot be opened, is not a store, or is corrupt. The message names the file.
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
    // Opens or creates the file (and its folders). Throws PreferenceStoreError naming the file
    // when it cannot be opened, is not a store or fails its integrity check; such a file is left
    // as it was.
    static PreferenceStore OpenFile(const std::filesystem::path& path);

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

    // Commits the changes since the last save. On failure nothing of the batch is kept in the
    // file, the changes stay pending for the next Save(), an error is logged and false returned.
    bool Save();
    bool HasUnsavedChanges() const;
    // Empty for the in-memory store.
    const std::filesystem::path& path() const;

    // Fault injection for crash tests: runs inside the save's transaction, after the writes and
    // before the commit.
    void SetBeforeCommitHook(std::function<void()> hook);

private:
    class Database;

    PreferenceStore(std::unique_ptr<Database> database, std::filesystem::path path);
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> m_Values;
    // Changes since the last save: a value, or nullopt for a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> m_Changes;
    bool m_ClearAll = false;
    std::unique_ptr<Database> m_Database;
    std::filesystem::path m_Path;
    std::function<void()> m_BeforeCommit;
};

}  // namespace host
