#include "engine/platform/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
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
constexpr const char* kCountTables = "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'settings'";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* kErase = "DELETE FROM settings WHERE key = ?1";

// Sidecar files SQLite keeps next to the database; they belong to it when it moves.
constexpr const char* kJournalSuffixes[] = {"-wal", "-journal"};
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

// settings.db.corrupt-20240131-235959, with -2, -3... when that name is taken.
std::filesystem::path freeAsideName(const std::filesystem::path& path) {
    std::string base = path.string() + ".corrupt-" + localTimestamp();
    std::filesystem::path candidate(base);
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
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

}  // namespace

StoreFile::StoreFile(std::filesystem::path path, StoreOptions options)
    : path_(std::move(path)), options_(options) {}

bool StoreFile::open(StoredValues& values) {
    startedFresh_ = false;
    Outcome outcome = tryOpen(values);
    if (outcome == Outcome::BadFile) {
        std::string why = problem_;
        db_.keepLogOnClose();  // the damaged file and its log move aside exactly as found
        close();
        std::filesystem::path aside;
        if (!moveAside(aside)) {
            Log::error("Stored settings: " + path_.string() + " is not a usable database (" + why +
                       ") and could not be moved aside (" + problem_ + "); values are kept in memory only");
            return false;
        }
        Log::warning("Stored settings: " + path_.string() + " is not a usable database (" + why + "); moved it to " +
                     aside.string() + " and started a fresh store");
        values.clear();
        startedFresh_ = true;
        outcome = tryOpen(values);
        if (outcome == Outcome::BadFile) outcome = Outcome::Unusable;
    }
    if (outcome == Outcome::Unusable) {
        Log::error("Stored settings: cannot write " + path_.string() + " (" + problem_ +
                   "); values are kept in memory and written at the next save");
        close();
        readWithoutWriting(values);
        return false;
    }
    return true;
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
    int code = db_.open(path_.string(), true);
    if (code != SQLITE_OK) return failure(code, "open");
    db_.setBusyTimeout(options_.busyTimeoutMs);
    Outcome outcome = check();
    if (outcome == Outcome::Ok) outcome = configure();
    if (outcome == Outcome::Ok && !fileExisted) syncFolder(folder);
    if (outcome == Outcome::Ok) outcome = load(values);
    if (outcome == Outcome::Ok) outcome = prepareWrites();
    return outcome;
}

// A damaged file, or another program's database, is found here before anything is
// written to it.
StoreFile::Outcome StoreFile::check() {
    std::string verdict;
    int code = db_.queryText("PRAGMA quick_check", verdict);
    if (code != SQLITE_OK) return failure(code, "check");
    if (verdict != "ok") {
        problem_ = "integrity check failed: " + oneLine(verdict);
        return Outcome::BadFile;
    }
    std::string tables;
    code = db_.queryText(kCountTables, tables);
    if (code != SQLITE_OK) return failure(code, "check");
    SqliteStatement rows;
    if (tables != "0" && sqlitePrimaryCode(db_.prepare(kSelectAll, rows)) == SQLITE_ERROR) {
        problem_ = "not a settings file: " + db_.lastError();
        return Outcome::BadFile;
    }
    return Outcome::Ok;
}

StoreFile::Outcome StoreFile::configure() {
    const bool wal = options_.journal == StoreJournal::Wal;
    std::string mode;
    int code = db_.queryText(wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", mode);
    if (code != SQLITE_OK) return failure(code, "set the journal mode");
    // Either journal is safe with a full sync; another process may hold the file in the other.
    if (mode != (wal ? "wal" : "delete")) {
        Log::warning("Stored settings: " + path_.string() + " keeps the journal mode " + mode);
    }
    // FULL: every commit is synced to the device before it returns.
    code = db_.exec("PRAGMA synchronous=FULL");
    if (code != SQLITE_OK) return failure(code, "set the sync mode");
    code = db_.exec(kCreateTable);
    if (code != SQLITE_OK) return failure(code, "create the table");
    return Outcome::Ok;
}

StoreFile::Outcome StoreFile::prepareWrites() {
    int code = db_.prepare(kUpsert, upsert_);
    if (code == SQLITE_OK) code = db_.prepare(kErase, erase_);
    if (code != SQLITE_OK) return failure(code, "prepare writes");
    return Outcome::Ok;
}

StoreFile::Outcome StoreFile::load(StoredValues& values) {
    int skipped = 0;
    int code = readRows(db_, values, skipped);
    if (code != SQLITE_OK) return failure(code, "read");
    if (skipped > 0) {
        Log::warning("Stored settings: skipped " + std::to_string(skipped) + " rows of " + path_.string() +
                     " whose value does not match its type");
    }
    return Outcome::Ok;
}

StoreFile::Outcome StoreFile::failure(int code, const char* step) {
    problem_ = std::string(step) + ": " + (db_.isOpen() ? db_.lastError() : sqlite3_errstr(code));
    return isBadFileCode(code) ? Outcome::BadFile : Outcome::Unusable;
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
    Log::info("Stored settings: read " + std::to_string(read.size()) + " values from " + path_.string() +
              " without write access");
}

bool StoreFile::moveAside(std::filesystem::path& aside) {
    aside = freeAsideName(path_);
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
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) ok = writeChange(it->first, it->second);
    ok = ok && db_.exec("COMMIT") == SQLITE_OK;
    if (ok) return true;
    Log::error("Stored settings: could not save " + std::to_string(changes.size()) + " changes to " + path_.string() +
               " (" + db_.lastError() + "); they are kept in memory and written at the next save");
    if (db_.inTransaction()) db_.exec("ROLLBACK");
    close();
    return false;
}

}  // namespace engine
