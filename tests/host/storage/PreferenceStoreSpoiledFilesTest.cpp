/*
 * Damages preference stores on purpose and checks that opening one either brings back the saved
 * values or refuses and leaves the files as they were. A table of cases feeds one parameterized
 * test: it writes two saves, spoils the files, takes a snapshot, opens the store, and then checks
 * the message and the files. Further tests cover random byte changes, a lock held by another
 * connection, a backup that cannot be written, a leftover log and a store without checksums.
 * Stores must be closed before their bytes are changed, which the helpers do by letting them go
 * out of scope.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "StoreFolder.h"
#include "host/log/LogCapture.h"
#include "host/storage/internal/PreferenceStore.h"

namespace host {
namespace {

// The prefix gives the tests something to search for in the raw bytes of the file.
const std::string kProfile = "PROFILE-TEXT:" + std::string(50 * 1024, 'p');

// A failed ASSERT returns from this function and not from the test that called it, which is also
// why helpers using ASSERT must return void.
void Exec(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The values of the store as its two saves leave them.
void ExpectSavedValues(const PreferenceStore& store) {
    EXPECT_EQ(store.GetInt("gold"), 8000);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetString("profile"), kProfile);
    EXPECT_EQ(store.GetInt("level"), 12);
}

// The saves differ in gold, 7747 and then 8000, and only the second has a level. A restored backup
// must show 8000 and 12, so it has to be a copy of the latest save and not of the one before.
void WriteTwoSaves(const fs::path& file) {
    PreferenceStore store = PreferenceStore::OpenFile(file);
    store.SetInt("gold", 7747);
    store.SetFloat("volume", 0.5f);
    store.SetString("profile", kProfile);
    ASSERT_TRUE(store.Save());
    store.SetInt("gold", 8000);
    store.SetInt("level", 12);
    ASSERT_TRUE(store.Save());
}

// The store's files and a way to make one the system will not let us write.
struct Spoil {
    fs::path file, backup;
    std::function<bool(const fs::path&)> makeUnwritable;
};

// One row of the table. `spoil` is null where the condition comes from `faults` instead,
// `restored` chooses between the two permitted outcomes, and all parts of `message` must occur in
// the single message that results.
struct SpoiledCase {
    const char* name;
    // False when the condition cannot be made on this machine.
    std::function<bool(const Spoil&)> spoil;
    PreferenceStoreFaults faults;
    bool restored;
    std::vector<std::string> message;
};

void Truncate(const fs::path& path, std::size_t bytes) {
    const std::string content = ReadBytes(path);
    // `bytes` must not exceed the file size: the subtraction is unsigned and would wrap round, and
    // substr would then keep the whole content.
    WriteBytes(path, content.substr(0, content.size() - bytes));
}

void FlipBitOfTheProfile(const fs::path& path) {
    std::string content = ReadBytes(path);
    const auto at = content.find("PROFILE-TEXT:");
    ASSERT_NE(at, std::string::npos);
    // Offset 3 is the 'F' of PROFILE, and flipping 0x04 turns 0x46 into 0x42, a 'B'. The length
    // and the page structure stay intact, so it takes the checksum to notice.
    content[at + 3] ^= 0x04;
    WriteBytes(path, content);
}

void SetHeaderBytes(const fs::path& path, std::size_t at, const std::string& bytes) {
    std::string content = ReadBytes(path);
    ASSERT_GE(content.size(), at + bytes.size());
    // Overwrites in place with the same number of bytes, so the file keeps its size and fails for
    // its header alone.
    content.replace(at, bytes.size(), bytes);
    WriteBytes(path, content);
}

// The main file as the version before checksums wrote it, with the header's text encoding
// field set to `encoding`, beside the backup of the two saves.
void EarlierVersionStoreWithEncoding(const fs::path& path, char encoding) {
    // The old file has to go first, or CREATE TABLE would meet the existing table. The new one
    // holds gold = 1 and not 8000, so the later value check shows whether the backup was really
    // used.
    fs::remove(path);
    Exec(path,
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "INSERT INTO prefs VALUES ('gold', 0, 1)");
    // SQLite stores this field as four bytes, highest first, so the value goes into the last one.
    // Built from a list of characters, the string keeps its zero bytes, where a plain literal
    // would end at the first.
    SetHeaderBytes(path, 56, std::string{'\0', '\0', '\0', encoding});
}

// A damaged or missing store beside a sound backup is to be restored. Where the backup is gone or
// spoiled too, or where the store is sound but cannot be written, opening is to be refused; an
// unwritable store is thus not swapped for its backup.
const SpoiledCase kCases[] = {
    // A write version SQLite does not know: it would open the file only to read it.
    {"HeaderWriteVersionThree", [](const Spoil& s) { SetHeaderBytes(s.file, 18, "\x03"); return true; }, {}, true,
     {"is damaged (its header names file format version 3 at byte 18)"}},
    {"HeaderReadVersionThree", [](const Spoil& s) { SetHeaderBytes(s.file, 19, "\x03"); return true; }, {}, true,
     {"is damaged (its header names file format version 3 at byte 19)"}},
    {"EarlierVersionWithTextEncodingZero",
     [](const Spoil& s) { EarlierVersionStoreWithEncoding(s.file, 0); return true; }, {}, true,
     {"is damaged (its header names text encoding 0)"}},
    {"EarlierVersionWithTextEncodingFive",
     [](const Spoil& s) { EarlierVersionStoreWithEncoding(s.file, 5); return true; }, {}, true,
     {"is damaged (its header names text encoding 5)"}},
    {"TruncatedByTwoBytes", [](const Spoil& s) { Truncate(s.file, 2); return true; }, {}, true,
     {"is damaged", "not a whole number of pages"}},
    {"OneBitFlippedInAValue", [](const Spoil& s) { FlipBitOfTheProfile(s.file); return true; }, {}, true,
     {"is damaged", "the value of \"profile\" fails its checksum"}},
    {"OneByteFileWithABackup", [](const Spoil& s) { WriteBytes(s.file, "\x01"); return true; }, {}, true,
     {"is not a preference store (it is not a database file)"}},
    {"MissingFileWithABackup", [](const Spoil& s) { fs::remove(s.file); return true; }, {}, true,
     {"is missing", "nothing was moved"}},
    {"OneByteFile",
     [](const Spoil& s) {
         // With the backup gone, the same kind of one-byte file that is replaced in an earlier row
         // has to be refused.
         fs::remove(s.backup);
         WriteBytes(s.file, "Q");
         return true;
     },
     {}, false, {"is not a preference store (it is not a database file)", "has no backup", "move it away"}},
    {"ForeignDatabaseWithAPrefsTableOfAnotherShape",
     [](const Spoil& s) {
         fs::remove(s.backup);
         fs::remove(s.file);
         // The table has the right name but other columns, so the name alone must not be enough to
         // accept the file.
         Exec(s.file, "CREATE TABLE prefs (name TEXT, score REAL); INSERT INTO prefs VALUES ('a', 1.5)");
         return true;
     },
     {}, false, {"is not a preference store (its table \"prefs\" has another shape)", "left as it is"}},
    {"PrefsTableWithATrigger",
     [](const Spoil& s) {
         fs::remove(s.backup);
         // The table itself keeps its proper shape, and the trigger alone is the reason to refuse.
         // It empties the table after an insert, so values saved there would be gone at once.
         Exec(s.file, "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
         return true;
     },
     {}, false, {"is not a preference store (it holds the trigger \"wipe\")"}},
    {"PrefsTableWithAView",
     [](const Spoil& s) {
         fs::remove(s.backup);
         Exec(s.file, "CREATE VIEW everything AS SELECT * FROM prefs");
         return true;
     },
     {}, false, {"is not a preference store (it holds the view \"everything\")"}},
    {"ReadOnlyFile", [](const Spoil& s) { return s.makeUnwritable(s.file); }, {}, false,
     {"cannot be written", "nothing was changed"}},
    {"FileSQLiteCanOnlyRead", nullptr, {.fileReadOnly = true}, false,
     {"cannot be written (SQLite can only read it)", "nothing was changed"}},
    {"UnwritableFolder", [](const Spoil& s) { return s.makeUnwritable(s.file.parent_path()); }, {}, false,
     {"cannot be written: its folder", "nothing was changed"}},
    {"FolderThatMayNotBeChanged", nullptr, {.folderReadOnly = true}, false,
     {"cannot be written: its folder", "nothing was changed"}},
    {"FullDisk", nullptr, {.diskFull = true}, false,
     {"cannot be written: the disk is full", "No space left on device", "nothing was changed"}},
    {"DamagedWithoutABackup",
     [](const Spoil& s) {
         fs::remove(s.backup);
         Truncate(s.file, 1);
         return true;
     },
     {}, false, {"is damaged", "has no backup", "left as it is; move it away to start a new player"}},
    {"DamagedWithADamagedBackup",
     [](const Spoil& s) {
         // The two files are broken in different ways, one in a value and one in its length, so
         // the message has to give a reason for each.
         FlipBitOfTheProfile(s.file);
         Truncate(s.backup, 3);
         return true;
     },
     {}, false,
     {"is damaged (the value of \"profile\" fails its checksum) and its backup", "is damaged (its length",
      "both left as they are; move them away to start a new player"}},
    {"NeitherIsOurs",
     [](const Spoil& s) {
         WriteBytes(s.file, std::string(4096, 'x'));
         WriteBytes(s.backup, "not a store");
         return true;
     },
     {}, false, {"is not a preference store", "and its backup", "both left as they are"}},
};

class SpoiledStoreTest : public StoreFolder, public ::testing::WithParamInterface<SpoiledCase> {};

TEST_P(SpoiledStoreTest, RestoresTheBackupOrRefusesAndKeepsEveryFile) {
    const SpoiledCase& c = GetParam();
    WriteTwoSaves(file());
    const Spoil spoil{file(), backup(), [this](const fs::path& path) { return MakeUnwritable(path); }};
    // Rows without a spoil function skip this step and rely on the faults passed to OpenFile.
    if (c.spoil && !c.spoil(spoil)) GTEST_SKIP() << "this machine cannot make the condition";
    // Taken after the spoiling: the spoiled bytes are what a refusal must leave alone and what a
    // file moved aside must still contain.
    const auto before = Snapshot();

    LogCapture capture;
    std::string message;
    try {
        // Opening ends in one of two ways, and both leave their text in `message`: a restore
        // writes it as the one log entry, a refusal throws it. The checks after the try block can
        // then serve both.
        const PreferenceStore store = PreferenceStore::OpenFile(file(), c.faults);
        ASSERT_TRUE(c.restored) << "opened a store it was to refuse";
        ExpectSavedValues(store);
        ASSERT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Entries()[0].level, LogLevel::Error);
        message = capture.Entries()[0].text;
    } catch (const PreferenceStoreError& error) {
        ASSERT_FALSE(c.restored) << error.what();
        message = error.what();
    }
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    // rfind with position 0 can match only at the very start, so this asks for a prefix.
    EXPECT_EQ(message.rfind("Preference store " + file().string() + " ", 0), 0u) << message;
    for (const auto& part : c.message) EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;

    const auto after = Snapshot();
    if (!c.restored) {
        EXPECT_EQ(after, before) << "a refused file was changed";
        return;
    }
    // The spoiled file is kept under the name the message gives; the backup is what was restored.
    EXPECT_NE(message.find("restored its backup " + backup().string() + ", the save of "), std::string::npos) << message;
    EXPECT_EQ(after.at(backup().filename().string()), before.at(backup().filename().string()));
    // In the case of the missing file there was nothing to move aside, so the message holds no new
    // name to look for.
    if (before.count(file().filename().string()) == 0) return;
    const auto moved = message.find(".damaged-");
    ASSERT_NE(moved, std::string::npos) << message;
    // Cuts the message at the first ';' after the name, lets the path drop everything up to the
    // last slash, and then cuts at the first space. From "moved to /t/a.db.damaged-1 and kept;
    // more" this leaves "a.db.damaged-1".
    const std::string movedName = fs::path(message.substr(0, message.find(';', moved))).filename().string();
    EXPECT_EQ(after.at(movedName.substr(0, movedName.find(' '))), before.at(file().filename().string()));
}

// The row names become part of the test names, where googletest accepts letters, digits and
// underscores and wants no duplicates. A new row has to follow that.
INSTANTIATE_TEST_SUITE_P(Files, SpoiledStoreTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StoreCheckTest : public StoreFolder {};

// A damaged value is never read as the player's: every spoiled copy either reads exactly what was
// saved (the change fell where no value lives) or is refused as it is.
TEST_F(StoreCheckTest, RandomlySpoiledBytesNeverReadAsOtherValues) {
    WriteTwoSaves(file());
    // Without a backup the damage cannot be repaired, which leaves reading the right values or
    // refusing as the two outcomes.
    fs::remove(backup());
    const std::string original = ReadBytes(file());
    // A fixed seed, so a failure comes back at the same offsets on the next run.
    std::mt19937 random(20261227);
    int refused = 0, read = 0;
    for (const std::size_t width : {std::size_t{1}, std::size_t{8}}) {
        for (int trial = 0; trial < 50; ++trial) {
            std::string spoiled = original;
            // The first change is one bit of the last byte, where the newest value ends.
            const bool lastBit = width == 1 && trial == 0;
            // The distribution includes its upper bound, so a run of `width` bytes starting at
            // size - width still ends on the last byte.
            const std::size_t at = lastBit ? spoiled.size() - 1
                                           : std::uniform_int_distribution<std::size_t>(0, spoiled.size() - width)(random);
            // random() % 255 gives 0 to 254, and adding 1 makes it 1 to 255. A mask of 0 would
            // leave the byte as it was, and the trial would test nothing.
            for (std::size_t i = 0; i < width; ++i) spoiled[at + i] ^= lastBit ? 1 : static_cast<char>(1 + random() % 255);
            WriteBytes(file(), spoiled);
            try {
                const PreferenceStore store = PreferenceStore::OpenFile(file());
                SCOPED_TRACE("bytes changed at " + std::to_string(at));
                ExpectSavedValues(store);
                // The four answers add up as integers; a total of 4 shows that no key was dropped.
                EXPECT_EQ(store.HasKey("gold") + store.HasKey("volume") + store.HasKey("profile") + store.HasKey("level"), 4);
                ++read;
            } catch (const PreferenceStoreError&) {
                EXPECT_EQ(ReadBytes(file()), spoiled) << "a refused file was changed";
                ++refused;
            }
            // Removes any backup this open has made, because the next spoiled copy could otherwise
            // be restored from it instead of being refused.
            fs::remove(backup());
        }
    }
    // Out of 100 trials more than half must be refused, so the test cannot pass with changes that
    // mostly land where no value lives.
    EXPECT_GT(refused, 50);
    RecordProperty("refused", refused);
    RecordProperty("read", read);
}

// The check that the store can be written is a write transaction begun at open.
TEST_F(StoreCheckTest, AStoreAnotherProgramHoldsForWritingIsRefusedAtOpen) {
    WriteTwoSaves(file());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock at once, without changing anything in the file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        PreferenceStore::OpenFile(file());
        ADD_FAILURE() << "opened a store it cannot write";
    } catch (const PreferenceStoreError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot be written (a write cannot begin: database is locked"),
                  std::string::npos)
            << error.what();
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock released the same file must open with all its values, which shows that the
    // refusal was about the lock and did no harm.
    ExpectSavedValues(PreferenceStore::OpenFile(file()));
}

// A save is kept when its copy cannot be written; the previous copy stays, still sound.
TEST_F(StoreCheckTest, ASaveWhoseBackupCannotBeWrittenIsKeptWithThePreviousBackup) {
    PreferenceStore store = PreferenceStore::OpenFile(file());
    store.SetInt("gold", 1);
    ASSERT_TRUE(store.Save());
    const std::string previous = ReadBytes(backup());
    // Made unwritable only now: the store is already open and has one sound backup, so what is
    // left to fail is the writing of the next copy.
    if (!MakeUnwritable(folder())) GTEST_SKIP() << "this machine cannot make the folder unwritable";
    store.SetInt("gold", 2);
    LogCapture capture;
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(capture.Contains("its backup cannot be written", LogLevel::Error));
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(ReadBytes(backup()), previous);
    // Replaces the file store, so the value read below comes from a fresh open and not from the
    // object that saved it. The folder must be writable again first, since OpenFile refuses one
    // that is not.
    store = PreferenceStore::InMemory();
    MakeWritableAgain();
    EXPECT_EQ(PreferenceStore::OpenFile(file()).GetInt("gold"), 2);
}

// A log without its store belongs to no store: it is kept aside, never read into a new one.
TEST_F(StoreCheckTest, ALogLeftWithoutItsStoreIsMovedAsideBeforeANewStore) {
    // SQLite looks for a store's log under the store's name plus "-wal", so a leftover there would
    // sit right beside the new database.
    WriteBytes(file().string() + "-wal", std::string(4096, 'w'));
    LogCapture capture;
    PreferenceStore store = PreferenceStore::OpenFile(file());
    EXPECT_FALSE(store.HasKey("gold"));
    store.SetInt("gold", 3);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(capture.Contains("is missing but its log is not: moved to", LogLevel::Warning));
    int moved = 0;
    for (const auto& entry : fs::directory_iterator(folder())) {
        const std::string name = entry.path().filename().string();
        // Both ends of the name are checked, because the new store may have a "-wal" file of its
        // own.
        if (name.starts_with("preferences.db.damaged-") && name.ends_with("-wal")) {
            ++moved;
            EXPECT_EQ(ReadBytes(entry.path()), std::string(4096, 'w'));
        }
    }
    EXPECT_EQ(moved, 1);
}

// Stores of the version before checksums: kept whole, given checksums once, then checked.
TEST_F(StoreCheckTest, AStoreOfTheEarlierVersionGetsItsChecksumsOnce) {
    // Builds the table without a checksum column. The kinds are 0 for an integer, 1 for a float
    // and 2 for text. As hex, 25600 zero bytes become 51200 characters '0', each replaced by 'p',
    // which matches the 50 * 1024 in kProfile.
    Exec(file(),
         "PRAGMA journal_mode=WAL;"
         "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "INSERT INTO prefs VALUES ('gold', 0, 8000), ('volume', 1, 0.5), ('level', 0, 12),"
         "('profile', 2, 'PROFILE-TEXT:' || replace(hex(zeroblob(25600)), '0', 'p'))");
    {
        LogCapture capture;
        const PreferenceStore store = PreferenceStore::OpenFile(file());
        ExpectSavedValues(store);
        EXPECT_EQ(capture.Count("was written by an earlier version: checksums added to 4 values"), 1u);
    }
    {
        LogCapture capture;
        ExpectSavedValues(PreferenceStore::OpenFile(file()));
        // An empty log on the second open shows that the checksums were stored and are not added
        // again.
        EXPECT_EQ(capture.Entries().size(), 0u);
    }
    // A backup left here would be restored, and the open would succeed instead of throwing for the
    // flipped bit.
    fs::remove(backup());
    FlipBitOfTheProfile(file());
    EXPECT_THROW(PreferenceStore::OpenFile(file()), PreferenceStoreError);
}

}  // namespace
}  // namespace host
