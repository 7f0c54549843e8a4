// One save as the game makes it (200 changed keys and a 50 KB text) beside the same rows written by
// a bare SQLite upsert in the same sync mode, and the cost of the store's backup.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "host/log/Log.h"
#include "host/storage/internal/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 200;

fs::path BenchFolder(const char* name) {
    const fs::path folder = fs::temp_directory_path() / ("quintet-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string Text(int round) { return std::string(50 * 1024, static_cast<char>('a' + round % 26)); }

// The same rows through SQLite alone: write-ahead log, full sync, one transaction.
class BareUpsert {
public:
    explicit BareUpsert(const fs::path& path) {
        sqlite3_open(path.c_str(), &m_Db);
        sqlite3_exec(m_Db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_Db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &m_Upsert,
                           nullptr);
    }
    ~BareUpsert() {
        sqlite3_finalize(m_Upsert);
        sqlite3_close(m_Db);
    }

    void Write(int round, const std::string& text) {
        sqlite3_exec(m_Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int k = 0; k < kKeys; ++k) {
            const std::string key = "key" + std::to_string(k);
            Bind(key, 0);
            sqlite3_bind_int(m_Upsert, 3, round + k);
            Step();
        }
        Bind("profile", 2);
        sqlite3_bind_text(m_Upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        Step();
        sqlite3_exec(m_Db, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    void Bind(const std::string& key, int kind) {
        sqlite3_bind_text(m_Upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(m_Upsert, 2, kind);
    }
    void Step() {
        sqlite3_step(m_Upsert);
        sqlite3_reset(m_Upsert);
    }

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
};

void Change(host::PreferenceStore& store, int round, const std::string& text) {
    for (int k = 0; k < kKeys; ++k) store.SetInt("key" + std::to_string(k), round + k);
    store.SetString("profile", text);
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Each round: the store's Save() (commit with checksums, then the backup it writes after every
// save), the backup alone once more, and the bare upsert. The counters split the save into its
// commit and its backup and set each beside the bare upsert.
void BM_PreferenceStoreSaveVersusBareUpsert(benchmark::State& state) {
    host::Log::SetConsoleEnabled(false);
    const fs::path folder = BenchFolder("save");
    {
        host::PreferenceStore store = host::PreferenceStore::OpenFile(folder / "preferences.db");
        BareUpsert bare(folder / "bare.db");
        double save = 0, backup = 0, upsert = 0;
        int round = 0;
        for (auto _ : state) {
            ++round;
            const std::string text = Text(round);
            Change(store, round, text);
            auto start = Clock::now();
            store.Save();
            save += Seconds(start);
            start = Clock::now();
            store.WriteBackup();
            backup += Seconds(start);
            start = Clock::now();
            bare.Write(round, text);
            upsert += Seconds(start);
            state.SetIterationTime(save / round);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["save_ms"] = 1e3 * save / n;
        state.counters["backup_ms"] = 1e3 * backup / n;
        state.counters["bare_upsert_ms"] = 1e3 * upsert / n;
        state.counters["commit_vs_bare"] = (save - backup) / upsert;
        state.counters["backup_vs_bare"] = backup / upsert;
        state.counters["save_with_backup_vs_bare"] = save / upsert;
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_PreferenceStoreSaveVersusBareUpsert)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// The other way to keep a last good copy: one copy at the verified open. Its cost is paid per
// run, not per save: the open with its checks and copy, beside the open with the copy removed.
void BM_PreferenceStoreOpenWithCopy(benchmark::State& state) {
    host::Log::SetConsoleEnabled(false);
    const fs::path folder = BenchFolder("open");
    const fs::path file = folder / "preferences.db";
    {
        host::PreferenceStore store = host::PreferenceStore::OpenFile(file);
        Change(store, 1, Text(1));
        store.Save();
    }
    double copy = 0;
    for (auto _ : state) {
        host::PreferenceStore store = host::PreferenceStore::OpenFile(file);
        const auto start = Clock::now();
        store.WriteBackup();
        copy += Seconds(start);
        benchmark::DoNotOptimize(store.GetInt("key0"));
    }
    state.counters["copy_ms"] = 1e3 * copy / static_cast<double>(state.iterations());
    fs::remove_all(folder);
}
BENCHMARK(BM_PreferenceStoreOpenWithCopy)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
