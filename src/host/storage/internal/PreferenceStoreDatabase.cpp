/*
 * Examines, creates, opens and writes the SQLite file of the preferences. ExamineStore judges a
 * file through a read-only connection, from raw header to schema, integrity and row checksums, and
 * returns the values or a trouble with its cause. A PreferenceStoreDatabase then holds one
 * writable connection: opening it tests that a write can begin and adds checksums to a file of the
 * earlier shape. Commit applies a batch in one transaction, and Image copies the database for a
 * backup. Opening and copying throw StoreFault, while Commit returns its error as text. A file
 * must be examined as sound before it is opened for writing.
 */
#include "host/storage/internal/PreferenceStoreDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <limits>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "host/log/Log.h"
#include "host/storage/internal/PreferenceStoreFiles.h"
#include "host/storage/internal/StoreChecksum.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// These numbers are stored in the kind column and go into each checksum, so changing one makes
// existing rows unreadable.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

// Marks the file as ours in its header ("QNTT").
constexpr int kApplicationId = 0x514E5454;
// CheckSchema compares this text exactly with the SQL kept in sqlite_master, so even a changed
// space makes existing files count as not ours. It must also match what the ALTER TABLE in
// AddChecksums leaves behind: the earlier text with ", checksum INTEGER" put before the closing
// bracket.
constexpr const char* kTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, checksum INTEGER)";
// The table as the version before checksums made it; such files carry no identity.
constexpr const char* kEarlierTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
// The name SQLite gives the index it makes by itself for the TEXT primary key. Such an index has
// no SQL text of its own, which CheckSchema also tests.
constexpr const char* kIndexName = "sqlite_autoindex_prefs_1";

// One prepared statement, finalized on scope exit.
class Statement {
public:
    // A failed prepare leaves the statement null and the code set, so ok() must be asked before
    // Step. Finalizing a null statement does nothing.
    Statement(sqlite3* db, const char* sql) { m_Code = sqlite3_prepare_v2(db, sql, -1, &m_Statement, nullptr); }
    ~Statement() { sqlite3_finalize(m_Statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_Code == SQLITE_OK; }
    int code() const { return m_Code; }
    sqlite3_stmt* get() const { return m_Statement; }
    int Step() { return sqlite3_step(m_Statement); }
    // A statement must be reset before it is stepped again. Resetting keeps the bindings, so they
    // are cleared too: texts are bound by pointer, and the strings behind them may be gone by the
    // next use.
    void Reset() {
        sqlite3_reset(m_Statement);
        sqlite3_clear_bindings(m_Statement);
    }
    // The view points into SQLite's memory and ends with the next Step, Reset or finalize, so a
    // caller copies what it keeps. NULL gives an empty view.
    std::string_view Text(int column) const {
        // The text is fetched before its length because this call may convert the column to UTF-8,
        // and the byte count must be that of the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
        return text != nullptr ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(m_Statement, column)))
                               : std::string_view();
    }
    int Type(int column) const { return sqlite3_column_type(m_Statement, column); }

private:
    sqlite3_stmt* m_Statement = nullptr;
    int m_Code;
};

// A message never carries SQLite's long reports whole.
std::string Shorten(std::string_view text, std::size_t limit = 120) {
    // Line breaks become spaces so that a message stays on one line. With the limit of 120, a text
    // of 130 characters comes out as its first 120 and "...".
    std::string line;
    for (const char c : text.substr(0, limit)) line += (c == '\n' || c == '\r') ? ' ' : c;
    if (text.size() > limit) line += "...";
    return line;
}

// Sorts an SQLite code into a trouble. The fallback is the caller's view of what it was doing: a
// locked file met while opening for writing has no case here and becomes kCannotWrite.
StoreTrouble TroubleOf(int code, int systemError, StoreTrouble fallback) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_SHORT_READ is 522, and
    // 522 & 0xFF is 10, SQLITE_IOERR.
    switch (code & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT: return StoreTrouble::kDamaged;
        case SQLITE_FULL: return StoreTrouble::kDiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM: return StoreTrouble::kCannotWrite;
        case SQLITE_IOERR:
            // An I/O error says little by itself; the system's errno tells a full disk or quota
            // from the rest. A short read means the file ends before a page that should be there,
            // which is damage.
            if (systemError == ENOSPC || systemError == EDQUOT) return StoreTrouble::kDiskFull;
            if (code == SQLITE_IOERR_SHORT_READ) return StoreTrouble::kDamaged;
            return fallback;
        default: return fallback;
    }
}

std::string CauseOf(sqlite3* db, const std::string& what, int code) {
    std::string cause = what + ": " + sqlite3_errstr(code);
    if (db != nullptr) {
        const std::string detail = sqlite3_errmsg(db);
        // The connection's own message is added only when it says more than the general text for
        // the code, so "database is locked" is not given twice.
        if (!detail.empty() && detail != sqlite3_errstr(code)) cause += " (" + Shorten(detail) + ")";
    }
    return cause;
}

// A connection closed on scope exit, with the settings every connection of ours uses.
class Connection {
public:
    Connection(const std::string& name, int flags) {
        // SQLite usually hands back a connection even when opening fails, so that its message can
        // be read. It has to be closed in either case, and is null only when memory ran out.
        m_Code = sqlite3_open_v2(name.c_str(), &m_Db, flags, nullptr);
        if (m_Db != nullptr) {
            // TroubleOf needs the extended codes: the plain SQLITE_IOERR would not show a short
            // read.
            sqlite3_extended_result_codes(m_Db, 1);
            // A foreign file's schema must not run anything of its own inside our statements.
            sqlite3_db_config(m_Db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
            sqlite3_db_config(m_Db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        }
    }
    ~Connection() { sqlite3_close_v2(m_Db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int code() const { return m_Code; }
    sqlite3* get() const { return m_Db; }
    // Gives the connection to the caller, who must close it. The destructor then closes null,
    // which does nothing.
    sqlite3* release() { return std::exchange(m_Db, nullptr); }

private:
    sqlite3* m_Db = nullptr;
    int m_Code;
};

// Without a log beside it the file is opened as one that cannot change: SQLite then makes no
// lock or log files next to it, and a refused file's folder stays as it was. With a log, the log
// is part of the store and SQLite reads it.
std::string ReadOnlyUri(const fs::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Bytes with a meaning in a URI are escaped: a "?" in a folder name would start the
    // parameters, so 0x3F becomes "%3F" from its halves 3 and F. The unsigned type keeps bytes
    // from 0x80 up from giving a negative index.
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    std::error_code error;
    const fs::path log = path.string() + "-wal";
    // An empty log counts as none, and so does one whose size cannot be read.
    const bool hasLog = fs::exists(log, error) && fs::file_size(log, error) > 0 && !error;
    return uri + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
}

// Fills two neighbouring parameters, the kind and then the value. The text is not copied, so the
// value must live until the statement has been stepped and reset.
void BindValue(sqlite3_stmt* statement, int kindColumn, const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, kindColumn, kInt);
        sqlite3_bind_int(statement, kindColumn + 1, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, kindColumn, kFloat);
        sqlite3_bind_double(statement, kindColumn + 1, *f);
    } else {
        // The data of an empty string is not a null pointer, so it is stored as an empty text. A
        // NULL here would not pass ReadValue as kText.
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(statement, kindColumn, kText);
        sqlite3_bind_text(statement, kindColumn + 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

// Numbers are hashed by their bits in a fixed byte order.
template <class Word>
std::string_view WordBytes(Word word, char (&buffer)[8]) {
    // The lowest byte comes first whatever the machine's own order: 0x01020304 gives 04 03 02 01.
    // The result points into the caller's buffer.
    for (std::size_t i = 0; i < sizeof(Word); ++i) buffer[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
    return {buffer, sizeof(Word)};
}

// Hashes key, kind and value together, so a value moved to another key or a changed kind is meant
// to show as well as a changed value. Commit and ExamineStore must both use this function, or
// saved rows would not verify.
std::int64_t ChecksumOf(std::string_view key, const StoredValue& value) {
    char buffer[8];
    std::uint64_t sum;
    if (const int* i = std::get_if<int>(&value)) {
        // Ints are widened with their sign before hashing: -1 becomes eight bytes of 0xFF.
        sum = StoreChecksum(key, kInt, WordBytes(static_cast<std::uint64_t>(static_cast<std::int64_t>(*i)), buffer));
    } else if (const float* f = std::get_if<float>(&value)) {
        // SQLite keeps no NaN (it stores NULL): every NaN reads back as the one quiet NaN.
        const float stored = std::isnan(*f) ? std::numeric_limits<float>::quiet_NaN() : *f;
        sum = StoreChecksum(key, kFloat, WordBytes(std::bit_cast<std::uint32_t>(stored), buffer));
    } else {
        sum = StoreChecksum(key, kText, std::get<std::string>(value));
    }
    // SQLite integers are signed, so the bits are kept and only read differently: a sum with its
    // top bit set is stored as a negative number.
    return std::bit_cast<std::int64_t>(sum);
}

// Puts the value of a row as its kind says; false when the stored type does not fit the kind.
// (An out parameter: g++ 12 under the sanitizers misreads an optional variant made here.)
bool ReadValue(const Statement& row, int kindColumn, StoredValue& value) {
    if (row.Type(kindColumn) != SQLITE_INTEGER) return false;
    const sqlite3_int64 kind = sqlite3_column_int64(row.get(), kindColumn);
    const int type = row.Type(kindColumn + 1);
    if (kind == kInt && type == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row.get(), kindColumn + 1);
        // The column can hold 64 bits. 2147483648, one above INT_MAX, is refused here, not cut
        // down to another number.
        if (number < INT_MIN || number > INT_MAX) return false;
        value.emplace<int>(static_cast<int>(number));
    } else if (kind == kFloat && type == SQLITE_FLOAT) {
        value.emplace<float>(static_cast<float>(sqlite3_column_double(row.get(), kindColumn + 1)));
    } else if (kind == kFloat && type == SQLITE_NULL) {
        // The same quiet NaN that ChecksumOf hashes, so a saved NaN passes its checksum when read
        // back.
        value.emplace<float>(std::numeric_limits<float>::quiet_NaN());
    } else if (kind == kText && type == SQLITE_TEXT) {
        value.emplace<std::string>(row.Text(kindColumn + 1));
    } else {
        return false;
    }
    return true;
}

// Builds a new result, so rows read before the trouble are not handed on.
StoreExamination Bad(StoreTrouble trouble, std::string cause) {
    StoreExamination result;
    result.state = StoreExamination::State::kBad;
    result.trouble = trouble;
    result.cause = std::move(cause);
    return result;
}

// The header fields a file must have before SQLite is let near it: SQLite takes a file of one byte
// for an empty database and would write over it.
// `encoding` is the header's text encoding field, checked once the file is known to hold a table.
std::optional<StoreExamination> CheckHeader(const fs::path& path, std::uintmax_t size, unsigned& encoding) {
    unsigned char header[100] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Bad(StoreTrouble::kCannotRead, std::string("it cannot be opened: ") + std::strerror(errno));
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // The 16 bytes compared include the zero that ends the literal, which the file format has as
    // well. The size is tested first, so the fields below come from a file with a full header.
    if (size < sizeof header || std::memcmp(header, "SQLite format 3", 16) != 0) {
        return Bad(StoreTrouble::kNotOurs, "it is not a database file");
    }
    // The page size is stored high byte first: 0x10 0x00 is 4096. The largest, 65536, does not fit
    // into two bytes and is written as 1.
    unsigned pageSize = (header[16] << 8) | header[17];
    if (pageSize == 1) pageSize = 65536;
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 3000 & 2999
    // is 2992 and is refused.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return Bad(StoreTrouble::kDamaged, "its header is broken");
    // SQLite only ever writes whole pages: anything else was cut or grown by someone else.
    if (size % pageSize != 0) {
        return Bad(StoreTrouble::kDamaged,
                   "its length (" + std::to_string(size) + " bytes) is not a whole number of pages");
    }
    // The file format versions SQLite writes (1 a rollback journal, 2 a write-ahead log). With a
    // higher write version SQLite only reads the file, with a higher read version not even that:
    // either is a broken header, not a file the system refuses to let us write.
    for (const int at : {18, 19}) {
        if (header[at] != 1 && header[at] != 2) {
            return Bad(StoreTrouble::kDamaged, "its header names file format version " + std::to_string(header[at]) +
                                                   " at byte " + std::to_string(at));
        }
    }
    // Four bytes, high byte first: 00 00 00 01 gives 1. They are made unsigned before shifting, as
    // a byte of 0x80 or more shifted by 24 would not fit a signed int.
    encoding = (unsigned{header[56]} << 24) | (unsigned{header[57]} << 16) | (unsigned{header[58]} << 8) |
               unsigned{header[59]};
    return std::nullopt;
}

// Our table and its index, nothing else (a trigger or a view would change what a save does).
std::optional<StoreExamination> CheckSchema(sqlite3* db, bool& earlierVersion) {
    Statement schema(db, "SELECT type, name, tbl_name, sql FROM sqlite_master");
    if (!schema.ok()) return Bad(TroubleOf(schema.code(), 0, StoreTrouble::kDamaged), CauseOf(db, "its schema cannot be read", schema.code()));
    std::optional<std::string> tableSql;
    bool hasIndex = false, empty = true;
    int code;
    while ((code = schema.Step()) == SQLITE_ROW) {
        empty = false;
        const std::string_view type = schema.Text(0), name = schema.Text(1), table = schema.Text(2);
        if (type == "table" && name == "prefs") {
            // Copied because the view ends with the next Step.
            tableSql = std::string(schema.Text(3));
        } else if (type == "index" && name == kIndexName && table == "prefs" && schema.Type(3) == SQLITE_NULL) {
            hasIndex = true;
        } else {
            return Bad(StoreTrouble::kNotOurs, "it holds the " + Shorten(type, 20) + " \"" + Shorten(name, 60) + "\"");
        }
    }
    // The loop also stops on an error, so only SQLITE_DONE shows that the whole schema was seen.
    if (code != SQLITE_DONE) return Bad(TroubleOf(code, 0, StoreTrouble::kDamaged), CauseOf(db, "its schema cannot be read", code));
    if (empty) return Bad(StoreTrouble::kNotOurs, "it is an empty database");
    if (!tableSql || (*tableSql != kTableSql && *tableSql != kEarlierTableSql)) {
        return Bad(StoreTrouble::kNotOurs, "its table \"prefs\" has another shape");
    }
    // With the right table but no index, the file is taken for a damaged store of ours, not for a
    // foreign one.
    if (!hasIndex) return Bad(StoreTrouble::kDamaged, "the index of its keys is missing");
    earlierVersion = *tableSql == kEarlierTableSql;

    Statement identity(db, "PRAGMA application_id");
    if (!identity.ok() || identity.Step() != SQLITE_ROW) {
        return Bad(StoreTrouble::kDamaged, CauseOf(db, "its header cannot be read", sqlite3_errcode(db)));
    }
    const int applicationId = sqlite3_column_int(identity.get(), 0);
    // Shape and identity must agree: the earlier table goes with 0, the present one with our id.
    // AddChecksums changes both in one transaction, so no file is left between the two.
    if (applicationId != (earlierVersion ? 0 : kApplicationId)) {
        return Bad(StoreTrouble::kNotOurs, "it belongs to another program");
    }
    return std::nullopt;
}

std::optional<StoreExamination> CheckIntegrity(sqlite3* db) {
    // The 1 stops the check at the first problem, which is enough to refuse the file. Without
    // problems the only row reads "ok".
    Statement check(db, "PRAGMA integrity_check(1)");
    if (!check.ok()) return Bad(TroubleOf(check.code(), 0, StoreTrouble::kDamaged), CauseOf(db, "it cannot be checked", check.code()));
    const int code = check.Step();
    if (code != SQLITE_ROW) return Bad(TroubleOf(code, 0, StoreTrouble::kDamaged), CauseOf(db, "it cannot be checked", code));
    const std::string_view verdict = check.Text(0);
    if (verdict != "ok") return Bad(StoreTrouble::kDamaged, "SQLite finds " + Shorten(verdict));
    return std::nullopt;
}

}  // namespace

// Each text continues a sentence that begins with the file's name.
const char* Describe(StoreTrouble trouble) {
    switch (trouble) {
        case StoreTrouble::kCannotRead: return "cannot be read";
        case StoreTrouble::kCannotWrite: return "cannot be written";
        case StoreTrouble::kDiskFull: return "cannot be written: the disk is full";
        case StoreTrouble::kDamaged: return "is damaged";
        case StoreTrouble::kNotOurs: return "is not a preference store";
    }
    return "cannot be used";
}

// Goes from cheap checks to deep ones, and each relies on those before it: SQLite sees the file
// only after its header passed, and rows are read only after schema and integrity did. The state
// becomes kSound after the last row, so a reading that broke off cannot pass as sound.
StoreExamination ExamineStore(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Tested before the error code, which may be set for a missing path too.
    if (status.type() == fs::file_type::not_found) return {};
    if (error) return Bad(StoreTrouble::kCannotRead, error.message());
    // The status follows symlinks, so a link to a regular file is accepted.
    if (!fs::is_regular_file(status)) return Bad(StoreTrouble::kNotOurs, "it is not a file");
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return Bad(StoreTrouble::kCannotRead, error.message());
    if (size == 0) {
        StoreExamination empty;
        empty.state = StoreExamination::State::kEmpty;
        return empty;
    }
    unsigned encoding = 0;
    if (auto bad = CheckHeader(path, size, encoding)) return std::move(*bad);

    Connection connection(ReadOnlyUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3* db = connection.get();
    if (connection.code() != SQLITE_OK) {
        return Bad(TroubleOf(connection.code(), db != nullptr ? sqlite3_system_errno(db) : 0, StoreTrouble::kCannotRead),
                   CauseOf(db, "it cannot be opened", connection.code()));
    }
    StoreExamination result;
    if (auto bad = CheckSchema(db, result.earlierVersion)) return std::move(*bad);
    // 1 UTF-8, 2 and 3 UTF-16; a file with tables has one of them, and any other value makes its
    // writes fail.
    if (encoding < 1 || encoding > 3) {
        return Bad(StoreTrouble::kDamaged, "its header names text encoding " + std::to_string(encoding));
    }
    if (auto bad = CheckIntegrity(db)) return std::move(*bad);

    // The NULL in the earlier version's query keeps the column numbers equal, so one loop reads
    // both shapes.
    Statement rows(db, result.earlierVersion ? "SELECT key, kind, value, NULL FROM prefs"
                                             : "SELECT key, kind, value, checksum FROM prefs");
    if (!rows.ok()) return Bad(TroubleOf(rows.code(), 0, StoreTrouble::kDamaged), CauseOf(db, "it cannot be read", rows.code()));
    int code;
    while ((code = rows.Step()) == SQLITE_ROW) {
        // A column declared TEXT does not bind SQLite to text: a blob stored there stays a blob.
        if (rows.Type(0) != SQLITE_TEXT) return Bad(StoreTrouble::kDamaged, "a key is not a text");
        std::string key(rows.Text(0));
        StoredValue value;
        if (!ReadValue(rows, 1, value)) {
            return Bad(StoreTrouble::kDamaged, "the value of \"" + Shorten(key, 60) + "\" is not of its kind");
        }
        // Rows of the earlier version have no sum to compare; they get one when the file is opened
        // for writing.
        if (!result.earlierVersion &&
            (rows.Type(3) != SQLITE_INTEGER || sqlite3_column_int64(rows.get(), 3) != ChecksumOf(key, value))) {
            return Bad(StoreTrouble::kDamaged, "the value of \"" + Shorten(key, 60) + "\" fails its checksum");
        }
        result.values.insert_or_assign(std::move(key), std::move(value));
    }
    if (code != SQLITE_DONE) return Bad(TroubleOf(code, 0, StoreTrouble::kDamaged), CauseOf(db, "it cannot be read", code));
    result.state = StoreExamination::State::kSound;
    return result;
}

// Builds the database in memory and writes its bytes out as one file, so SQLite does not open the
// path here. The caller must have moved aside any log at that path.
void PreferenceStoreDatabase::CreateEmpty(const fs::path& path, const PreferenceStoreFaults& faults) {
    Connection memory(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
    // Both parts are needed: CheckSchema would refuse the table without the id.
    const std::string setup = std::string(kTableSql) + "; PRAGMA application_id = " + std::to_string(kApplicationId);
    if (memory.code() != SQLITE_OK || sqlite3_exec(memory.get(), setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw StoreFault(StoreTrouble::kCannotWrite, CauseOf(memory.get(), "a new store cannot be made", sqlite3_errcode(memory.get())));
    }
    sqlite3_int64 size = 0;
    // SQLite allocates the copy, so it has to be freed with sqlite3_free, and the pointer carries
    // that as its deleter.
    std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(sqlite3_serialize(memory.get(), "main", &size, 0),
                                                                   &sqlite3_free);
    if (!image) throw StoreFault(StoreTrouble::kCannotWrite, "a new store cannot be made: out of memory");
    try {
        WriteFileDurably(path, {reinterpret_cast<const char*>(image.get()), static_cast<std::size_t>(size)},
                         faults.diskFull);
    } catch (const std::system_error& failure) {
        const bool full = failure.code() == std::errc::no_space_on_device;
        throw StoreFault(full ? StoreTrouble::kDiskFull : StoreTrouble::kCannotWrite, failure.what());
    }
}

PreferenceStoreDatabase::PreferenceStoreDatabase(const fs::path& path, bool earlierVersion,
                                                 const PreferenceStoreFaults& faults)
    : m_Path(path) {
    try {
        // A constructor that throws gets no destructor call, so the connection is closed here
        // before the fault goes on.
        Open(earlierVersion, faults);
    } catch (...) {
        sqlite3_close_v2(m_Db);
        throw;
    }
}

void PreferenceStoreDatabase::Open(bool earlierVersion, const PreferenceStoreFaults& faults) {
    const fs::path& path = m_Path;
    // Asked of the system first for the sake of a clear cause; SQLite would quietly open a
    // protected file for reading only.
    if (!faults.fileReadOnly && ::access(path.c_str(), W_OK) != 0) {
        throw StoreFault(StoreTrouble::kCannotWrite, std::string("the file may not be written: ") + std::strerror(errno));
    }
    // The fault opens the way SQLite falls back when the system refuses to let it write.
    Connection connection(path.string(), faults.fileReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    // Taken over before the result is checked, because Fail reads its message from m_Db and the
    // constructor closes m_Db.
    m_Db = connection.release();
    if (sqlite3_errcode(m_Db) != SQLITE_OK || m_Db == nullptr) Fail(StoreTrouble::kCannotWrite, "it cannot be opened", sqlite3_errcode(m_Db));
    if (sqlite3_db_readonly(m_Db, "main") != 0) {
        throw StoreFault(StoreTrouble::kCannotWrite, "SQLite can only read it");
    }
    // SQLite does not set the cap below the pages already in use, so the file keeps its size and
    // only growth fails.
    if (faults.diskFull) {
        // The file cannot grow by a page.
        Exec("PRAGMA max_page_count = 1", StoreTrouble::kDiskFull, "its size cannot be capped");
    }
    // Makes each commit wait until the log has reached the disk, so that a finished save outlasts
    // a power cut.
    Exec("PRAGMA synchronous = FULL", StoreTrouble::kCannotWrite, "its sync mode cannot be set");
    // Open for writing or not at all: a write transaction that cannot begin fails here.
    Exec("BEGIN IMMEDIATE; DELETE FROM prefs WHERE 0", StoreTrouble::kCannotWrite, "a write cannot begin");
    // The trial transaction must end before the next step, as SQLite does not switch to a
    // write-ahead log inside a transaction.
    Exec("ROLLBACK", StoreTrouble::kCannotWrite, "a write cannot be rolled back");
    {
        Statement wal(m_Db, "PRAGMA journal_mode = WAL");
        const int code = wal.ok() ? wal.Step() : wal.code();
        if (code != SQLITE_ROW) Fail(StoreTrouble::kCannotWrite, "it cannot use a write-ahead log", code);
        if (wal.Text(0) != "wal") throw StoreFault(StoreTrouble::kCannotWrite, "it cannot use a write-ahead log");
    }
    if (earlierVersion) AddChecksums();
}

// Statements are local to the methods here, so none keeps the connection open. Closing the last
// connection normally moves the log's content into the file.
PreferenceStoreDatabase::~PreferenceStoreDatabase() { sqlite3_close_v2(m_Db); }

// Brings a file of the earlier version to the present shape in one transaction: column, sums and
// identity land together, or the file stays as it was and can be converted at the next opening.
void PreferenceStoreDatabase::AddChecksums() {
    Exec("BEGIN IMMEDIATE", StoreTrouble::kCannotWrite, "a write cannot begin");
    std::size_t count = 0;
    try {
        Exec("ALTER TABLE prefs ADD COLUMN checksum INTEGER", StoreTrouble::kCannotWrite, "checksums cannot be added");
        // The sums are gathered first and written after the SELECT is finalized, so no row is
        // updated while the same table is being read.
        std::vector<std::pair<std::string, std::int64_t>> sums;
        {
            Statement rows(m_Db, "SELECT key, kind, value FROM prefs");
            if (!rows.ok()) Fail(StoreTrouble::kDamaged, "it cannot be read", rows.code());
            int code;
            while ((code = rows.Step()) == SQLITE_ROW) {
                std::string key(rows.Text(0));
                StoredValue value;
                if (!ReadValue(rows, 1, value)) {
                    throw StoreFault(StoreTrouble::kDamaged, "the value of \"" + Shorten(key, 60) + "\" is not of its kind");
                }
                sums.emplace_back(key, ChecksumOf(key, value));
            }
            if (code != SQLITE_DONE) Fail(StoreTrouble::kDamaged, "it cannot be read", code);
        }
        Statement update(m_Db, "UPDATE prefs SET checksum = ?2 WHERE key = ?1");
        if (!update.ok()) Fail(StoreTrouble::kCannotWrite, "checksums cannot be added", update.code());
        for (const auto& [key, sum] : sums) {
            sqlite3_bind_text(update.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int64(update.get(), 2, sum);
            const int code = update.Step();
            update.Reset();
            if (code != SQLITE_DONE) Fail(StoreTrouble::kCannotWrite, "checksums cannot be added", code);
        }
        count = sums.size();
        // The id is part of the database header, which the transaction covers, so a rollback takes
        // it back too.
        Exec(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str(), StoreTrouble::kCannotWrite,
             "its identity cannot be written");
        Exec("COMMIT", StoreTrouble::kCannotWrite, "checksums cannot be added");
    } catch (...) {
        // If the transaction has already ended, this fails and the result is ignored; the first
        // failure is the one passed on.
        sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Log::Info("Preference store " + m_Path.string() + " was written by an earlier version: checksums added to " +
              std::to_string(count) + " values");
}

// Returns an empty text on success, else the cause. BEGIN IMMEDIATE takes the write lock at once,
// so another writer is met before anything is changed.
std::string PreferenceStoreDatabase::Commit(bool clearAll, const StoreChanges& changes,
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
    // The message was copied into error beforehand, as this statement replaces the one the
    // connection holds.
    if (!error.empty()) sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
    return error;
}

// Runs inside Commit's transaction and returns at the first failure, leaving the rollback to
// Commit. Clearing comes before the changes; in the other order it would delete the rows just
// written.
std::string PreferenceStoreDatabase::Write(bool clearAll, const StoreChanges& changes) {
    if (clearAll && sqlite3_exec(m_Db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) return sqlite3_errmsg(m_Db);
    Statement upsert(m_Db, "INSERT OR REPLACE INTO prefs (key, kind, value, checksum) VALUES (?1, ?2, ?3, ?4)");
    Statement erase(m_Db, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.ok() || !erase.ok()) return sqlite3_errmsg(m_Db);
    for (const auto& [key, change] : changes) {
        // A change holding a value replaces the row or adds it; an empty one deletes it. Deleting
        // a key that has no row is no error.
        Statement& statement = change ? upsert : erase;
        // Bound by pointer without a copy: the key lives in the map, which outlasts the Step and
        // Reset below.
        sqlite3_bind_text(statement.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (change) {
            BindValue(statement.get(), 2, *change);
            sqlite3_bind_int64(statement.get(), 4, ChecksumOf(key, *change));
        }
        const int code = statement.Step();
        statement.Reset();
        if (code != SQLITE_DONE) return sqlite3_errmsg(m_Db);
    }
    return {};
}

// Copies the database as this connection sees it, including commits that are still only in the
// log. The copy is marked as having no write-ahead log, so it can be opened alone.
std::string PreferenceStoreDatabase::Image() {
    sqlite3_int64 size = 0;
    std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(sqlite3_serialize(m_Db, "main", &size, 0),
                                                                   &sqlite3_free);
    if (!image) Fail(StoreTrouble::kCannotRead, "it cannot be copied", sqlite3_errcode(m_Db));
    std::string bytes(reinterpret_cast<const char*>(image.get()), static_cast<std::size_t>(size));
    // Header bytes 18 and 19: 1 is the rollback journal, 2 the write-ahead log the copy will not have.
    if (bytes.size() >= 100) bytes[18] = bytes[19] = 1;
    return bytes;
}

// Several statements may be given at once. If a later one fails, an opened transaction stays open,
// and the callers' handlers end it by rolling back or closing the connection.
void PreferenceStoreDatabase::Exec(const char* sql, StoreTrouble fallback, const char* what) {
    const int code = sqlite3_exec(m_Db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) Fail(fallback, what, code);
}

// Always throws, and callers count on it: Image goes on to use the pointer it has just tested.
// Call it before any other SQLite call, as errno and message are read from the connection's last
// failure.
void PreferenceStoreDatabase::Fail(StoreTrouble fallback, const std::string& what, int code) {
    const StoreTrouble trouble = TroubleOf(code, m_Db != nullptr ? sqlite3_system_errno(m_Db) : 0, fallback);
    throw StoreFault(trouble, CauseOf(m_Db, what, code));
}

}  // namespace host
