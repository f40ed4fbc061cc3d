/*
 * Wraps SQLite's C handles so that each has one owner and is released once. A database opens a
 * connection and fills statements through prepare; a statement is then bound, stepped, read by
 * column and reset before it is bound again. The one-value queries run that whole path with a
 * local statement, which is finalized on return. Failures come back as SQLite codes, with the text
 * available from lastError.
 */
#include "engine/platform/Sqlite.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

// The source is left null, and finalizing null does nothing, so its destructor is harmless.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

int SqliteStatement::bindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` need not outlive the call.
    return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::bindInt(int index, std::int64_t value) {
    return sqlite3_bind_int64(stmt_, index, value);
}

int SqliteStatement::bindDouble(int index, double value) {
    return sqlite3_bind_double(stmt_, index, value);
}

int SqliteStatement::step() { return sqlite3_step(stmt_); }

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the old parameters. Clearing them makes an unbound one NULL, which
    // StoreFile's bindValue relies on to store a NaN.
    sqlite3_clear_bindings(stmt_);
}

bool SqliteStatement::columnIsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}
bool SqliteStatement::columnIsInteger(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER;
}
bool SqliteStatement::columnIsReal(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_FLOAT;
}
bool SqliteStatement::columnIsText(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_TEXT;
}

std::int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

std::string SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (text == nullptr) return {};
    // The byte count is asked for after the text, since fetching the text may convert the value.
    // Using it keeps embedded NULs.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

SqliteDatabase::~SqliteDatabase() { close(); }

int SqliteDatabase::open(const std::string& path, bool create, bool readOnly) {
    close();
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    // SQLite accepts the create flag only together with read-write.
    if (create && !readOnly) flags |= SQLITE_OPEN_CREATE;
    // Without SQLite's own mutex, two threads must not use this connection at the same time.
    flags |= SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    // A failed open can still leave a handle, which lastError needs; isOpen then stays true until
    // close.
    if (db_ != nullptr) sqlite3_extended_result_codes(db_, 1);
    return code;
}

int SqliteDatabase::openImmutable(const std::string& path) {
    close();
    std::string uri = "file:";
    for (char c : path) {
        // These characters have a meaning in a URI and would cut or alter the path: "a?b" becomes
        // "a%3Fb", as '?' is 0x3F.
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(c >> 4) & 0xf];
            uri += kHex[c & 0xf];
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    int code = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (db_ != nullptr) sqlite3_extended_result_codes(db_, 1);
    return code;
}

void SqliteDatabase::close() {
    // Statements are owned by their callers and finalized before the connection closes;
    // sqlite3_close_v2 still copes if one is left.
    sqlite3_close_v2(db_);
    // Null makes a repeated close, from open or the destructor, do nothing.
    db_ = nullptr;
}

void SqliteDatabase::keepLogOnClose() {
    if (db_ != nullptr) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SqliteDatabase::setBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

// Runs several statements separated by semicolons and stops at the first error, so a failed
// "BEGIN; ...; COMMIT" can leave a transaction open.
int SqliteDatabase::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

int SqliteDatabase::prepare(std::string_view sql, SqliteStatement& out) {
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    // Assigned on failure too: `out` drops its earlier statement and is no longer valid().
    out = SqliteStatement(stmt);
    return code;
}

namespace {

// The code of a query that ran to its first row or found none.
int queryCode(int stepCode) { return stepCode == SQLITE_ROW || stepCode == SQLITE_DONE ? SQLITE_OK : stepCode; }

}  // namespace

int SqliteDatabase::firstRow(const char* sql, SqliteStatement& stmt) {
    int code = prepare(sql, stmt);
    return code == SQLITE_OK ? stmt.step() : code;
}

int SqliteDatabase::queryText(const char* sql, std::string& out) {
    SqliteStatement stmt;
    int code = firstRow(sql, stmt);
    out = code == SQLITE_ROW ? stmt.columnText(0) : std::string();
    return queryCode(code);
}

int SqliteDatabase::queryInt(const char* sql, std::int64_t& out) {
    SqliteStatement stmt;
    int code = firstRow(sql, stmt);
    // No row and a stored 0 look the same to the caller; only an error shows in the code.
    out = code == SQLITE_ROW ? stmt.columnInt(0) : 0;
    return queryCode(code);
}

bool SqliteDatabase::isReadOnly() const { return db_ != nullptr && sqlite3_db_readonly(db_, "main") == 1; }

// Autocommit is off between BEGIN and its end. SQLite rolls back by itself on some errors, so
// callers ask here before sending ROLLBACK.
bool SqliteDatabase::inTransaction() const { return db_ != nullptr && sqlite3_get_autocommit(db_) == 0; }

std::string SqliteDatabase::lastError() const {
    if (db_ == nullptr) return "no connection";
    // Copied at once, as the next call on the connection may replace the message; read it before a
    // ROLLBACK.
    return sqlite3_errmsg(db_);
}

}  // namespace engine
