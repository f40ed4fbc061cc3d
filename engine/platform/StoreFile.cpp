#include "engine/platform/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL,"
    " value"  // no declared type: SQLite keeps integers, reals and texts as given
    ") WITHOUT ROWID";
constexpr const char* kCountOurTable = "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'settings'";
// Tables, indexes, views and triggers besides ours and SQLite's own.
constexpr const char* kCountOtherEntries =
    "SELECT count(*) FROM sqlite_schema WHERE name <> 'settings' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* kErase = "DELETE FROM settings WHERE key = ?1";

// Sidecar files SQLite keeps next to the database; they belong to it when it moves.
constexpr const char* kLogSuffix = "-wal";
constexpr const char* kJournalSuffixes[] = {kLogSuffix, "-journal"};
constexpr const char* kSharedMemorySuffix = "-shm";

std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
    return std::filesystem::path(path.string() + suffix);
}

std::string localTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// settings.db.corrupt-20240131-235959 (or .foreign-), with -2, -3... when that name or its
// log's is taken.
std::filesystem::path freeAsideName(const std::filesystem::path& path, const char* tag) {
    std::string base = path.string() + "." + tag + "-" + localTimestamp();
    std::filesystem::path candidate(base);
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec) || std::filesystem::exists(withSuffix(candidate, kLogSuffix), ec);
         ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Makes a new or renamed entry of `folder` durable, so a power cut cannot take a file
// away from under the commits synced into it.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// SQLite's integrity report spans lines; a log line holds one.
std::string oneLine(std::string text) {
    constexpr std::size_t kMaxLength = 300;
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

bool isBadFileCode(int code) {
    int primary = sqlitePrimaryCode(code);
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Reads one stored row into `out`; false when the row does not hold a value of its type.
bool decodeRow(const SqliteStatement& row, StoredValue& out) {
    std::string type = row.columnText(1);
    if (type == "int" && row.columnIsInteger(2)) {
        std::int64_t value = row.columnInt(2);
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        out = static_cast<std::int32_t>(value);
        return true;
    }
    // SQLite has no NaN: a NaN is written as NULL and read back as NaN.
    if (type == "float" && (row.columnIsNull(2) || row.columnIsReal(2))) {
        out = row.columnIsNull(2) ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(row.columnDouble(2));
        return true;
    }
    if (type == "text" && row.columnIsText(2)) {
        out = row.columnText(2);
        return true;
    }
    return false;
}

int bindValue(SqliteStatement& stmt, const StoredValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return stmt.bindInt(3, *i);
    if (const auto* f = std::get_if<float>(&value)) {
        return std::isnan(*f) ? SQLITE_OK : stmt.bindDouble(3, *f);  // left unbound is NULL
    }
    return stmt.bindText(3, std::get<std::string>(value));
}

// Reads every row into `out`, counting the rows whose value does not match its type.
// Returns SQLite's code: SQLITE_OK when every row was read.
int readRows(SqliteDatabase& db, StoredValues& out, int& skipped) {
    SqliteStatement rows;
    int code = db.prepare(kSelectAll, rows);
    if (code != SQLITE_OK) return code;
    StoredValue value;
    while ((code = rows.step()) == SQLITE_ROW) {
        if (decodeRow(rows, value)) {
            out.insert_or_assign(rows.columnText(0), std::move(value));
        } else {
            ++skipped;
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool hasContent(const std::filesystem::path& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    return !ec && size > 0;
}

std::int64_t bigEndian32(const unsigned char* bytes) {
    std::uint32_t value = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                          (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
    return static_cast<std::int32_t>(value);  // SQLite reads these fields as signed
}

std::string hex(std::int64_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
    return text;
}

// Why SQLite could open the file only for reading.
std::string whyReadOnly(const std::filesystem::path& path) {
    if (::access(path.c_str(), W_OK) != 0) return std::error_code(errno, std::generic_category()).message();
    return "opened read-only";
}

std::string stampSql() {
    return std::string(kCreateTable) + "; PRAGMA application_id = " + std::to_string(StoreFile::kApplicationId);
}

std::string storeIdSql(std::int64_t storeId) { return "PRAGMA user_version = " + std::to_string(storeId); }

// Tells this store's file from every other's; never 0, which marks a file without one.
std::int64_t newStoreId() {
    std::random_device source;
    std::uniform_int_distribution<std::int32_t> pick(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
    std::int32_t id = 0;
    while (id == 0) id = pick(source);
    return id;
}

}  // namespace

StoreFile::StoreFile(std::filesystem::path path, StoreOptions options)
    : path_(std::move(path)), options_(options), log_(Log::write) {}

void StoreFile::setLog(LogSink log) { log_ = std::move(log); }

void StoreFile::say(LogLevel level, const std::string& text) const { log_(level, text); }

bool StoreFile::open(StoredValues& values) {
    startedFresh_ = false;
    Outcome outcome = tryOpen(values);
    if (outcome == Outcome::ForeignLog) {
        if (!setLogAside()) return false;
        outcome = tryOpen(values);
    }
    if (outcome == Outcome::BadFile || outcome == Outcome::Foreign) {
        if (!replaceBadFile(outcome)) return false;
        values.clear();
        startedFresh_ = true;
        outcome = tryOpen(values);
    }
    switch (outcome) {
        case Outcome::Ok: return true;
        case Outcome::Busy:
            say(LogLevel::Error, "Stored settings: " + path_.string() + " is held by another process (" + problem_ +
                       "); values are kept in memory and written at the next save");
            break;
        case Outcome::ReadOnly:
            say(LogLevel::Error, "Stored settings: " + path_.string() + " can be read but not written (" + problem_ +
                       "); saves fail and values are kept in memory until it can be written");
            break;
        default:  // unusable, or bad again right after being replaced
            say(LogLevel::Error, "Stored settings: cannot write " + path_.string() + " (" + problem_ +
                       "); values are kept in memory and written at the next save");
            close();
            readWithoutWriting(values);
            return false;
    }
    close();
    return false;
}

StoreFile::Outcome StoreFile::tryOpen(StoredValues& values) {
    close();
    std::error_code ec;
    const std::filesystem::path folder = path_.parent_path();
    bool folderExisted = std::filesystem::is_directory(folder, ec);
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        problem_ = "cannot create the folder: " + ec.message();
        return Outcome::Unusable;
    }
    if (!folderExisted) syncFolder(folder.parent_path());
    bool fileExisted = std::filesystem::exists(path_, ec);
    // Read before SQLite applies the log, which only then can contradict it.
    const OwnHeader own = hasContent(withSuffix(path_, kLogSuffix)) ? readOwnHeader() : OwnHeader{};
    int code = db_.open(path_.string(), true);
    if (code != SQLITE_OK) return failure(code, "open");
    db_.setBusyTimeout(options_.busyTimeoutMs);
    Kind kind = Kind::Fresh;
    Outcome outcome = identify(own, kind);
    if (outcome == Outcome::Ok && kind != Kind::Fresh) outcome = load(values);
    if (outcome == Outcome::Ok && db_.isReadOnly()) {
        problem_ = whyReadOnly(path_);
        return Outcome::ReadOnly;
    }
    if (outcome == Outcome::Ok) outcome = configure(kind);
    if (outcome == Outcome::Ok && !fileExisted) syncFolder(folder);
    if (outcome == Outcome::Ok) outcome = prepareWrites();
    return outcome;
}

StoreFile::OwnHeader StoreFile::readOwnHeader() const {
    constexpr std::size_t kHeaderSize = 100;
    unsigned char bytes[kHeaderSize];
    OwnHeader own;
    std::ifstream in(path_, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes), kHeaderSize)) return own;
    if (std::memcmp(bytes, "SQLite format 3", 16) != 0) return own;  // the 16 bytes include its NUL
    own.read = true;
    own.schemaCookie = bigEndian32(bytes + 40);
    own.applicationId = bigEndian32(bytes + 68);
    own.storeId = bigEndian32(bytes + 60);
    return own;
}

// Another database's log, a damaged file or another program's database is found here,
// before anything is written.
StoreFile::Outcome StoreFile::identify(const OwnHeader& own, Kind& kind) {
    std::int64_t applicationId = 0;
    std::int64_t schemaVersion = 0;
    int code = db_.queryInt("PRAGMA application_id", applicationId);
    if (code == SQLITE_OK) code = db_.queryInt("PRAGMA schema_version", schemaVersion);
    if (code == SQLITE_OK) code = db_.queryInt("PRAGMA user_version", storeId_);
    if (code != SQLITE_OK) return failure(code, "check");
    // SQLite replays whatever log lies beside the file, even another database's. Commits never
    // change the application id once set, nor lower the schema cookie, so a log that does
    // either is not this file's.
    if (own.read && own.applicationId != 0 && applicationId != own.applicationId) {
        problem_ = "it shows application id " + hex(applicationId) + " where the file has " + hex(own.applicationId);
        return Outcome::ForeignLog;
    }
    if (own.read && schemaVersion < own.schemaCookie) {
        problem_ = "it shows an older schema than the file's";
        return Outcome::ForeignLog;
    }
    // Every commit rewrites the header with the store's id, so the newest header in a log of
    // this file names the file's own id, and another store's log names its own. A file from
    // before stores had ids names none (0): its log is taken as it is.
    if (own.read && own.storeId != 0 && storeId_ != own.storeId) {
        problem_ = "it holds the saves of store " + hex(storeId_) + " where the file is store " + hex(own.storeId);
        return Outcome::ForeignLog;
    }
    std::string verdict;
    code = db_.queryText("PRAGMA quick_check", verdict);
    if (code != SQLITE_OK) return failure(code, "check");
    if (verdict != "ok") {
        problem_ = "integrity check failed: " + oneLine(verdict);
        return Outcome::BadFile;
    }
    return classify(applicationId, kind);
}

// Ours is a stamped file with our table, or an unstamped one with our table alone (written
// before files were stamped); a file with no tables is new. Anything else is another
// program's database, or ours damaged.
StoreFile::Outcome StoreFile::classify(std::int64_t applicationId, Kind& kind) {
    std::int64_t ourTables = 0;
    std::int64_t otherEntries = 0;
    int code = db_.queryInt(kCountOurTable, ourTables);
    if (code == SQLITE_OK) code = db_.queryInt(kCountOtherEntries, otherEntries);
    if (code != SQLITE_OK) return failure(code, "check");
    bool ourShape = false;
    if (ourTables > 0) {
        SqliteStatement rows;
        code = db_.prepare(kSelectAll, rows);
        if (code != SQLITE_OK && sqlitePrimaryCode(code) != SQLITE_ERROR) return failure(code, "check");
        ourShape = code == SQLITE_OK;
    }
    if (applicationId == kApplicationId) {
        if (ourShape) {
            kind = Kind::Ours;
            return Outcome::Ok;
        }
        problem_ = ourTables == 0 ? "its settings table is missing" : "its settings table has another shape";
        return Outcome::BadFile;
    }
    if (applicationId == 0 && otherEntries == 0 && (ourTables == 0 || ourShape)) {
        kind = ourTables == 0 ? Kind::Fresh : Kind::Unstamped;
        return Outcome::Ok;
    }
    if (applicationId != 0) {
        problem_ = "application id " + hex(applicationId);
    } else if (ourTables > 0 && !ourShape) {
        problem_ = "a settings table of another shape";
    } else {
        problem_ = "tables that are not ours";
    }
    return Outcome::Foreign;
}

StoreFile::Outcome StoreFile::configure(Kind kind) {
    std::string mode;
    int code = setJournalMode(mode);
    if (code != SQLITE_OK) return failure(code, "set the journal mode");
    // Either journal is safe with a full sync; another process may hold the file in the other.
    const char* wanted = options_.journal == StoreJournal::Wal ? "wal" : "delete";
    if (mode != wanted) {
        say(LogLevel::Warning, "Stored settings: " + path_.string() + " keeps the journal mode " + mode);
    }
    // FULL: every commit is synced to the device before it returns.
    code = db_.exec("PRAGMA synchronous=FULL");
    if (code != SQLITE_OK) return failure(code, "set the sync mode");
    return kind != Kind::Ours || storeId_ == 0 ? stamp() : Outcome::Ok;
}

// Creates the table and stamps the file as ours, with an id of its own unless it has one:
// read under the write lock, so a process stamping at the same time keeps the first id given.
StoreFile::Outcome StoreFile::stamp() {
    int code = db_.exec("BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = db_.queryInt("PRAGMA user_version", storeId_);
    if (code == SQLITE_OK && storeId_ == 0) {
        storeId_ = newStoreId();
        code = db_.exec(storeIdSql(storeId_).c_str());
    }
    if (code == SQLITE_OK) code = db_.exec(stampSql().c_str());
    if (code == SQLITE_OK) code = db_.exec("COMMIT");
    if (code != SQLITE_OK) {
        Outcome outcome = failure(code, "create the table");
        if (db_.inTransaction()) db_.exec("ROLLBACK");
        return outcome;
    }
    // Copied into the file at once, so that the file's own header names its id from now on;
    // a checkpoint that cannot finish now leaves the rest to a later one.
    db_.exec("PRAGMA wal_checkpoint(PASSIVE)");
    return Outcome::Ok;
}

// SQLite switches a file to another journal by upgrading a read transaction, and it never
// waits on its busy handler while it holds one. So the mode is read first, and a switch
// that finds the file busy is tried again until the busy timeout runs out.
int StoreFile::setJournalMode(std::string& mode) {
    const bool wal = options_.journal == StoreJournal::Wal;
    int code = db_.queryText("PRAGMA journal_mode", mode);
    if (code != SQLITE_OK || mode == (wal ? "wal" : "delete")) return code;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options_.busyTimeoutMs);
    std::chrono::milliseconds pause(1);
    for (;;) {
        code = db_.queryText(wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", mode);
        if (sqlitePrimaryCode(code) != SQLITE_BUSY || Clock::now() >= deadline) return code;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

StoreFile::Outcome StoreFile::prepareWrites() {
    int code = db_.prepare(kUpsert, upsert_);
    if (code == SQLITE_OK) code = db_.prepare(kErase, erase_);
    if (code == SQLITE_OK) code = db_.prepare(storeIdSql(storeId_), restamp_);
    if (code != SQLITE_OK) return failure(code, "prepare writes");
    return Outcome::Ok;
}

StoreFile::Outcome StoreFile::load(StoredValues& values) {
    int skipped = 0;
    int code = readRows(db_, values, skipped);
    if (code != SQLITE_OK) return failure(code, "read");
    if (skipped > 0) {
        say(LogLevel::Warning, "Stored settings: skipped " + std::to_string(skipped) + " rows of " + path_.string() +
                     " whose value does not match its type");
    }
    return Outcome::Ok;
}

// A file that another process holds is busy, not unusable: the next save tries again.
StoreFile::Outcome StoreFile::failure(int code, const char* step) {
    problem_ = std::string(step) + ": " + (db_.isOpen() ? db_.lastError() : sqlite3_errstr(code));
    if (isBadFileCode(code)) return Outcome::BadFile;
    return sqlitePrimaryCode(code) == SQLITE_BUSY ? Outcome::Busy : Outcome::Unusable;
}

// The damaged or foreign file and its journals move aside exactly as found.
bool StoreFile::replaceBadFile(Outcome outcome) {
    const bool foreign = outcome == Outcome::Foreign;
    std::string why = problem_;
    db_.keepLogOnClose();
    close();
    std::filesystem::path aside;
    const std::string found = path_.string() + (foreign ? " belongs to another program (" : " is not a usable database (") + why;
    if (!moveAside(foreign ? "foreign" : "corrupt", aside)) {
        say(LogLevel::Error, "Stored settings: " + found + ") and could not be moved aside (" + problem_ +
                   "); values are kept in memory only");
        return false;
    }
    say(LogLevel::Warning, "Stored settings: " + found + "); moved it to " + aside.string() + " and started a fresh store");
    return true;
}

// The log goes aside unapplied; the file keeps its own values.
bool StoreFile::setLogAside() {
    std::string why = problem_;
    db_.keepLogOnClose();
    close();
    const std::filesystem::path log = withSuffix(path_, kLogSuffix);
    const std::filesystem::path aside = withSuffix(freeAsideName(path_, "foreign"), kLogSuffix);
    std::error_code ec;
    std::filesystem::rename(log, aside, ec);
    if (ec) {
        say(LogLevel::Error, "Stored settings: the log " + log.string() + " belongs to another database (" + why +
                   ") and could not be moved aside (" + ec.message() + "); values are kept in memory only");
        return false;
    }
    std::filesystem::remove(withSuffix(path_, kSharedMemorySuffix), ec);
    syncFolder(path_.parent_path());
    say(LogLevel::Warning, "Stored settings: the log " + log.string() + " belongs to another database (" + why +
                 "); moved it to " + aside.string() + " and kept the values of " + path_.string());
    return true;
}

// When the file cannot be written (a read-only folder), its values are still worth showing.
// Without its sidecar files SQLite reads it only as an unchanging file, which is right
// when no journal holds newer pages or an unfinished commit.
void StoreFile::readWithoutWriting(StoredValues& values) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) return;
    StoredValues read;
    SqliteDatabase reader;
    int skipped = 0;
    bool ok = reader.open(path_.string(), false, true) == SQLITE_OK;
    if (ok) reader.setBusyTimeout(options_.busyTimeoutMs);
    ok = ok && readRows(reader, read, skipped) == SQLITE_OK;
    if (!ok && !hasContent(withSuffix(path_, "-wal")) && !hasContent(withSuffix(path_, "-journal"))) {
        read.clear();
        ok = reader.openImmutable(path_.string()) == SQLITE_OK && readRows(reader, read, skipped) == SQLITE_OK;
    }
    if (!ok) return;
    for (auto& [key, value] : read) values.insert_or_assign(key, std::move(value));
    say(LogLevel::Info, "Stored settings: read " + std::to_string(read.size()) + " values from " + path_.string() +
              " without write access");
}

bool StoreFile::moveAside(const char* tag, std::filesystem::path& aside) {
    aside = freeAsideName(path_, tag);
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        problem_ = ec.message();
        return false;
    }
    // A journal with content holds pages of the old file and goes with it; an empty one is noise.
    for (const char* suffix : kJournalSuffixes) {
        std::filesystem::path journal = withSuffix(path_, suffix);
        auto size = std::filesystem::file_size(journal, ec);
        if (ec) continue;
        if (size > 0) {
            std::filesystem::rename(journal, withSuffix(aside, suffix), ec);
        } else {
            std::filesystem::remove(journal, ec);
        }
    }
    // The shared-memory index is rebuilt from the log; a stale one must not meet a new file.
    std::filesystem::remove(withSuffix(path_, kSharedMemorySuffix), ec);
    syncFolder(path_.parent_path());
    return true;
}

void StoreFile::close() {
    upsert_ = SqliteStatement();
    erase_ = SqliteStatement();
    restamp_ = SqliteStatement();
    db_.close();
}

bool StoreFile::writeChange(const std::string& key, const std::optional<StoredValue>& value) {
    SqliteStatement& stmt = value ? upsert_ : erase_;
    stmt.reset();
    int code = stmt.bindText(1, key);
    if (value && code == SQLITE_OK) code = stmt.bindText(2, storedTypeName(*value));
    if (value && code == SQLITE_OK) code = bindValue(stmt, *value);
    if (code == SQLITE_OK) code = stmt.step();
    stmt.reset();
    return code == SQLITE_DONE;
}

bool StoreFile::commit(const PendingChanges& changes) {
    if (!db_.isOpen()) return false;
    bool ok = db_.exec("BEGIN IMMEDIATE") == SQLITE_OK;
    // Writes the header with the store's id into this commit's part of the log (see identify).
    restamp_.reset();
    ok = ok && restamp_.step() == SQLITE_DONE;
    restamp_.reset();
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) ok = writeChange(it->first, it->second);
    ok = ok && db_.exec("COMMIT") == SQLITE_OK;
    if (ok) return true;
    say(LogLevel::Error, "Stored settings: could not save " + std::to_string(changes.size()) + " changes to " + path_.string() +
               " (" + db_.lastError() + "); they are kept in memory and written at the next save");
    if (db_.inTransaction()) db_.exec("ROLLBACK");
    close();
    return false;
}

}  // namespace engine
