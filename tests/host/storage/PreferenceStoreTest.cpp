/*
 * Sets values in a store, saves them and reads them back through another store opened on the same
 * path, so that the result has to come from disk. The fixture gives a test its own temporary
 * folder, with the store's file in a "data" folder below it. The crash tests fork a child that
 * writes and dies by SIGKILL, then reopen the file in the parent. The damage tests put wrong
 * bytes, a foreign database or a folder at that path and expect an open that throws, or one that
 * falls back to the backup.
 */
#include "host/storage/internal/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "host/log/Log.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The process id and test name keep runs in parallel apart, and the removal clears what an
    // earlier run with the same id may have left. The "data" folder is not made here, so a test
    // that opens a store straight away also depends on the store creating it.
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Folder = fs::temp_directory_path() / ("quintet-prefs-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    fs::path file() const { return m_Folder / "data" / PreferenceStore::kFileName; }

    // Runs the body in a child process that must die of SIGKILL.
    void RunAndKill(const std::function<void()>& body) {
        // SIGKILL cannot be caught, so no destructor, rollback or close runs in the child: the
        // file stays just as the child's last write left it, as after a real crash.
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Log::SetConsoleEnabled(false);
            // The child must not return from here, or it would go on running the test suite as a
            // second process. _exit also skips the exit handlers and stream flushes inherited from
            // the parent.
            body();
            ::_exit(0);  // reached only if the body did not die
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child was to be killed";
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
    }

    fs::path m_Folder;
};

TEST_F(PreferenceStoreTest, ValuesSurviveAReopen) {
    {
        // The inner scope destroys this store before the file is opened again below.
        PreferenceStore store = PreferenceStore::OpenFile(file());
        store.SetInt("sound", 0);
        store.SetFloat("volume", 0.75f);
        store.SetString("SuperFetch", "{\"wv\":3}");
        // Saved once and deleted before a second save, so the deletion has to remove a value
        // already on disk and not just a pending one.
        store.SetString("gone", "x");
        // NaN and the infinities have no plain number text, and SQLite turns a NaN bound as a real
        // into NULL, so they show whether floats keep their exact value on the way to disk and
        // back.
        store.SetFloat("not a number", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("infinite", -std::numeric_limits<float>::infinity());
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore store = PreferenceStore::OpenFile(file());
    EXPECT_EQ(store.GetInt("sound", 1), 0);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_EQ(store.GetString("SuperFetch"), "{\"wv\":3}");
    EXPECT_FALSE(store.HasKey("gone"));
    // NaN is unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(store.GetFloat("not a number")));
    EXPECT_EQ(store.GetFloat("infinite"), -std::numeric_limits<float>::infinity());
    // GetString gives "" for a missing key too; HasKey is what tells a stored empty text from
    // none.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, ReadsWithDefaultsAndKinds) {
    PreferenceStore store = PreferenceStore::InMemory();
    EXPECT_EQ(store.GetInt("music", 1), 1);
    EXPECT_EQ(store.GetString("played_time"), "");
    store.SetFloat("ratio", 2.5f);
    // A key holds one kind: read as another it gives the default.
    EXPECT_EQ(store.GetInt("ratio", -1), -1);
    EXPECT_EQ(store.GetString("ratio", "none"), "none");
    // Setting a key replaces its kind as well as its value: the float 2.5 is gone and the key now
    // reads as the int 3.
    store.SetInt("ratio", 3);
    EXPECT_EQ(store.GetInt("ratio"), 3);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("ratio"));
    EXPECT_TRUE(store.Save());
}

TEST_F(PreferenceStoreTest, DeleteAllReachesTheFile) {
    {
        PreferenceStore store = PreferenceStore::OpenFile(file());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
        store.DeleteAll();
        // Set after DeleteAll but before the save, so one save has to clear "a" and "b" on disk
        // and still keep "c". Applying the two in the wrong order would lose "c".
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore store = PreferenceStore::OpenFile(file());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 3);
}

TEST_F(PreferenceStoreTest, KilledInsideTheTransactionLeavesTheLastCommittedState) {
    {
        // Closed before the fork, because an SQLite connection must not be carried into a child
        // process.
        PreferenceStore store = PreferenceStore::OpenFile(file());
        store.SetString("SuperFetch", "save 1");
        store.SetInt("MTK", 5);
        ASSERT_TRUE(store.Save());
    }
    RunAndKill([&] {
        PreferenceStore store = PreferenceStore::OpenFile(file());
        store.SetString("SuperFetch", "save 2");
        store.SetInt("MTK", 4);
        store.SetString("LTAMTK", "01/02/2024 10:00:00");
        // The hook runs inside Save after the changes are written and before they are committed,
        // so the child dies with its transaction open.
        store.SetBeforeCommitHook([] { ::raise(SIGKILL); });
        store.Save();
    });
    const PreferenceStore store = PreferenceStore::OpenFile(file());
    // The three changes stand or fall together: the text is still "save 1", MTK is still 5 and the
    // new key is absent. A mix such as "save 2" with 5 would mean a save can be torn.
    EXPECT_EQ(store.GetString("SuperFetch"), "save 1");
    EXPECT_EQ(store.GetInt("MTK"), 5);
    EXPECT_FALSE(store.HasKey("LTAMTK"));
}

TEST_F(PreferenceStoreTest, KilledBetweenSavesKeepsEveryCommittedBatchWhole) {
    RunAndKill([&] {
        PreferenceStore store = PreferenceStore::OpenFile(file());
        store.SetString("SuperFetch", "save 1");
        store.SetInt("MTK", 5);
        store.Save();
        // Changes after the save stay in memory until the next one, so they die with the process
        // while the pair "save 1" and 5 remains.
        store.SetString("SuperFetch", "unsaved");
        store.SetInt("MTK", 4);
        ::raise(SIGKILL);
    });
    const PreferenceStore store = PreferenceStore::OpenFile(file());
    EXPECT_EQ(store.GetString("SuperFetch"), "save 1");
    EXPECT_EQ(store.GetInt("MTK"), 5);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsTheChangesForTheNextSave) {
    PreferenceStore store = PreferenceStore::OpenFile(file());
    store.SetInt("a", 1);
    // An exception from the hook stands in for a commit that fails. Save does not let it out: it
    // returns false, logs the message and keeps the change pending.
    store.SetBeforeCommitHook([] { throw std::runtime_error("disk full"); });
    LogCapture capture;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(capture.Contains("disk full", LogLevel::Error));
    EXPECT_TRUE(store.HasUnsavedChanges());
    // A store at another path does not see the pending value and gives the default.
    EXPECT_EQ(PreferenceStore::OpenFile(m_Folder / "other.db").GetInt("a", -1), -1);

    // An empty function takes the hook away, so the retry can commit "a" without it being set
    // again.
    store.SetBeforeCommitHook({});
    EXPECT_TRUE(store.Save());
    // Replaces the store bound to the file before the file is opened again, so the 1 read next
    // comes from disk.
    store = PreferenceStore::InMemory();
    EXPECT_EQ(PreferenceStore::OpenFile(file()).GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, CorruptFilesAreReportedByNameAndKeptByteForByte) {
    fs::create_directories(file().parent_path());
    // Not a store at all.
    {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // they are read back.
        std::ofstream(file(), std::ios::binary) << std::string(4096, 'x');
        const std::string before = ReadBytes(file());
        try {
            PreferenceStore::OpenFile(file());
            FAIL() << "opened a file that is not a store";
        } catch (const PreferenceStoreError& error) {
            EXPECT_NE(std::string(error.what()).find(file().string()), std::string::npos) << error.what();
        }
        EXPECT_EQ(ReadBytes(file()), before);
        fs::remove(file());
    }
    // A store whose pages were damaged.
    {
        {
            PreferenceStore store = PreferenceStore::OpenFile(file());
            // 500 values of 100 characters make at least 50,000 bytes, well past the three blocks
            // of 4096 that the check below asks for.
            for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
            ASSERT_TRUE(store.Save());
        }
        std::string bytes = ReadBytes(file());
        ASSERT_GT(bytes.size(), 3 * 4096u);
        // Overwrites the 592 bytes from offset 4104 to 4695. The start of the file, with SQLite's
        // header, stays whole, so it still passes for a database and the damage has to be found
        // further in.
        for (std::size_t i = 4096 + 8; i < 4096 + 600; ++i) bytes[i] = '\x7f';
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
        // Without its backup it is refused as it is; with it, it is moved aside and the backup read.
        const fs::path backup = PreferenceStore::BackupPath(file());
        // rename throws when its source is missing, so this also shows that the save left a
        // backup. It goes outside "data", where the store does not look for it.
        fs::rename(backup, m_Folder / "kept.bak");
        EXPECT_THROW(PreferenceStore::OpenFile(file()), PreferenceStoreError);
        EXPECT_EQ(ReadBytes(file()), bytes);
        fs::rename(m_Folder / "kept.bak", backup);
        LogCapture capture;
        const PreferenceStore store = PreferenceStore::OpenFile(file());
        EXPECT_EQ(store.GetString("key499"), std::string(100, 'v'));
        EXPECT_TRUE(capture.Contains("is damaged (SQLite finds", LogLevel::Error));
        // Exactly one damaged copy may exist: the refused open above must leave the file in place,
        // and the open that falls back to the backup must move it aside once, unchanged.
        int moved = 0;
        for (const auto& entry : fs::directory_iterator(file().parent_path())) {
            if (entry.path().filename().string().starts_with("preferences.db.damaged-")) {
                ++moved;
                EXPECT_EQ(ReadBytes(entry.path()), bytes);
            }
        }
        EXPECT_EQ(moved, 1);
    }
}

TEST_F(PreferenceStoreTest, AnotherProgramsDatabaseIsRefusedAndKeptByteForByte) {
    fs::create_directories(file().parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // A sound SQLite file, so a check of the format alone would accept it; it has to be refused
    // for what it holds.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string before = ReadBytes(file());
    try {
        PreferenceStore::OpenFile(file());
        FAIL() << "opened another program's database";
    } catch (const PreferenceStoreError& error) {
        EXPECT_NE(std::string(error.what()).find(file().string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadBytes(file()), before);
}

TEST_F(PreferenceStoreTest, ASaveInterruptedByAnyThrowLeavesNoTransactionOpen) {
    PreferenceStore store = PreferenceStore::OpenFile(file());
    store.SetInt("a", 1);
    // An int is not a std::exception, so a handler for that type alone would miss it. SQLite
    // refuses to begin a transaction inside another, so the second save succeeds only if the first
    // was rolled back.
    store.SetBeforeCommitHook([] { throw 42; });
    LogCapture capture;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasUnsavedChanges());
    store.SetBeforeCommitHook({});
    EXPECT_TRUE(store.Save());
    store = PreferenceStore::InMemory();
    EXPECT_EQ(PreferenceStore::OpenFile(file()).GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, AFolderInPlaceOfTheFileIsAnError) {
    // Creates a folder at the very path where the database file belongs.
    fs::create_directories(file());
    EXPECT_THROW(PreferenceStore::OpenFile(file()), PreferenceStoreError);
}

}  // namespace
}  // namespace host
