#include "host/storage/internal/PreferenceStore.h"

#include <sqlite3.h>

#include <exception>
#include <system_error>
#include <utility>

#include "host/log/Log.h"

namespace host {
namespace {

enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

// One prepared statement, finalized on scope exit.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { m_Code = sqlite3_prepare_v2(db, sql, -1, &m_Statement, nullptr); }
    ~Statement() { sqlite3_finalize(m_Statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_Code == SQLITE_OK; }
    sqlite3_stmt* get() const { return m_Statement; }
    int Step() { return sqlite3_step(m_Statement); }
    void Reset() {
        sqlite3_reset(m_Statement);
        sqlite3_clear_bindings(m_Statement);
    }

private:
    sqlite3_stmt* m_Statement = nullptr;
    int m_Code;
};

// The stored value when the key holds one of kind T, else the default.
template <class T>
T ValueOr(const std::map<std::string, PreferenceStore::Value, std::less<>>& values, std::string_view key,
          T defaultValue) {
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

}  // namespace

// The open SQLite file.
class PreferenceStore::Database {
public:
    explicit Database(const std::filesystem::path& path) : m_Path(path) {
        const int code = sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) Fail("cannot be opened", code);
        sqlite3_extended_result_codes(m_Db, 1);
        // Read before writing anything: a file that is not a store must be left as it is.
        Check("SELECT count(*) FROM sqlite_master", "is not a preference store");
        CheckIntegrity();
        // Another program's database is not ours to change (not even its journal mode).
        if (CountRows("SELECT count(*) FROM sqlite_master WHERE tbl_name <> 'prefs'") > 0) {
            Fail("is not a preference store (it holds other tables)", SQLITE_NOTADB);
        }
        Exec("PRAGMA journal_mode=WAL", "cannot use a write-ahead log");
        Exec("PRAGMA synchronous=FULL", "cannot set its sync mode");
        Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
             "cannot hold the preference table");
        Check("SELECT key, kind, value FROM prefs LIMIT 0", "has a preference table of another shape");
    }
    ~Database() { sqlite3_close_v2(m_Db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    std::map<std::string, Value, std::less<>> ReadAll() {
        std::map<std::string, Value, std::less<>> values;
        Statement select(m_Db, "SELECT key, kind, value FROM prefs");
        if (!select.ok()) Fail("cannot be read", sqlite3_errcode(m_Db));
        int code;
        while ((code = select.Step()) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            if (key == nullptr) continue;
            switch (sqlite3_column_int(select.get(), 1)) {
                case kInt: values[key] = sqlite3_column_int(select.get(), 2); break;
                case kFloat: values[key] = static_cast<float>(sqlite3_column_double(select.get(), 2)); break;
                case kText: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
                    values[key] = std::string(text != nullptr ? text : "");
                    break;
                }
                default: Log::Warning("Preference store " + m_Path.string() + ": key \"" + key + "\" has an unknown kind; ignored");
            }
        }
        if (code != SQLITE_DONE) Fail("cannot be read", code);
        return values;
    }

    // Returns the error text, empty on success.
    std::string Commit(bool clearAll, const std::map<std::string, std::optional<Value>, std::less<>>& changes,
                       const std::function<void()>& beforeCommit) {
        if (sqlite3_exec(m_Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return sqlite3_errmsg(m_Db);
        std::string error = Write(clearAll, changes);
        if (error.empty() && beforeCommit) {
            try {
                beforeCommit();
            } catch (const std::exception& failure) {
                error = failure.what();
            } catch (...) {
                error = "the save was interrupted";  // anything else: the transaction must not stay open
            }
        }
        if (error.empty() && sqlite3_exec(m_Db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) error = sqlite3_errmsg(m_Db);
        if (!error.empty()) sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
        return error;
    }

private:
    std::string Write(bool clearAll, const std::map<std::string, std::optional<Value>, std::less<>>& changes) {
        if (clearAll && sqlite3_exec(m_Db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) return sqlite3_errmsg(m_Db);
        Statement upsert(m_Db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        Statement erase(m_Db, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert.ok() || !erase.ok()) return sqlite3_errmsg(m_Db);
        for (const auto& [key, change] : changes) {
            Statement& statement = change ? upsert : erase;
            sqlite3_bind_text(statement.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (change) {
                if (const int* i = std::get_if<int>(&*change)) {
                    sqlite3_bind_int(statement.get(), 2, kInt);
                    sqlite3_bind_int(statement.get(), 3, *i);
                } else if (const float* f = std::get_if<float>(&*change)) {
                    sqlite3_bind_int(statement.get(), 2, kFloat);
                    sqlite3_bind_double(statement.get(), 3, *f);
                } else {
                    const std::string& text = std::get<std::string>(*change);
                    sqlite3_bind_int(statement.get(), 2, kText);
                    sqlite3_bind_text(statement.get(), 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                }
            }
            const int code = statement.Step();
            statement.Reset();
            if (code != SQLITE_DONE) return sqlite3_errmsg(m_Db);
        }
        return {};
    }

    void CheckIntegrity() {
        Statement check(m_Db, "PRAGMA quick_check");
        if (!check.ok()) Fail("is corrupt", sqlite3_errcode(m_Db));
        const int code = check.Step();
        if (code != SQLITE_ROW) Fail("is corrupt", code);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (verdict == nullptr || std::string_view(verdict) != "ok") {
            Fail(std::string("is corrupt (") + (verdict != nullptr ? verdict : "no verdict") + ")", SQLITE_CORRUPT);
        }
    }

    long long CountRows(const char* sql) {
        Statement statement(m_Db, sql);
        if (!statement.ok() || statement.Step() != SQLITE_ROW) Fail("is not a preference store", sqlite3_errcode(m_Db));
        return sqlite3_column_int64(statement.get(), 0);
    }

    void Check(const char* sql, const char* what) {
        Statement statement(m_Db, sql);
        if (!statement.ok()) Fail(what, sqlite3_errcode(m_Db));
        const int code = statement.Step();
        if (code != SQLITE_ROW && code != SQLITE_DONE) Fail(what, code);
    }

    void Exec(const char* sql, const char* what) {
        const int code = sqlite3_exec(m_Db, sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) Fail(what, code);
    }

    [[noreturn]] void Fail(const std::string& what, int code) {
        std::string message = "Preference store " + m_Path.string() + " " + what + ": " + sqlite3_errstr(code);
        if (m_Db != nullptr && sqlite3_errcode(m_Db) != SQLITE_OK) message += " (" + std::string(sqlite3_errmsg(m_Db)) + ")";
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
        throw PreferenceStoreError(message);
    }

    std::filesystem::path m_Path;
    sqlite3* m_Db = nullptr;
};

PreferenceStore::PreferenceStore(std::unique_ptr<Database> database, std::filesystem::path path)
    : m_Database(std::move(database)), m_Path(std::move(path)) {}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

PreferenceStore PreferenceStore::InMemory() { return PreferenceStore(nullptr, {}); }

PreferenceStore PreferenceStore::OpenFile(const std::filesystem::path& path) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw PreferenceStoreError("Preference store " + path.string() + " cannot be opened: its folder cannot be made (" + error.message() + ")");
    if (std::filesystem::is_directory(path)) throw PreferenceStoreError("Preference store " + path.string() + " cannot be opened: it is a folder");
    auto database = std::make_unique<Database>(path);
    PreferenceStore store(nullptr, path);
    store.m_Values = database->ReadAll();
    store.m_Database = std::move(database);
    return store;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return ValueOr(m_Values, key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return ValueOr(m_Values, key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string defaultValue) const {
    return ValueOr(m_Values, key, std::move(defaultValue));
}

void PreferenceStore::Put(std::string_view key, Value value) {
    m_Values.insert_or_assign(std::string(key), value);
    m_Changes.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) return;
    m_Values.erase(found);
    m_Changes.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
    m_Values.clear();
    m_Changes.clear();
    m_ClearAll = true;
}

bool PreferenceStore::Save() {
    if (!HasUnsavedChanges()) return true;
    if (m_Database) {
        const std::string error = m_Database->Commit(m_ClearAll, m_Changes, m_BeforeCommit);
        if (!error.empty()) {
            Log::Error("Preference store " + m_Path.string() + ": save failed, changes kept for the next save: " + error);
            return false;
        }
    }
    m_Changes.clear();
    m_ClearAll = false;
    return true;
}

bool PreferenceStore::HasUnsavedChanges() const { return m_ClearAll || !m_Changes.empty(); }

const std::filesystem::path& PreferenceStore::path() const { return m_Path; }

void PreferenceStore::SetBeforeCommitHook(std::function<void()> hook) { m_BeforeCommit = std::move(hook); }

}  // namespace host
