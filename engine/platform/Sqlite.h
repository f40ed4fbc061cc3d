#pragma once
// Thin owners of an SQLite connection and of a prepared statement. Every call reports
// SQLite's result code; nothing throws. Values always travel as bound parameters.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    // Parameters are numbered from 1.
    int bindText(int index, std::string_view text);
    int bindInt(int index, std::int64_t value);
    int bindDouble(int index, double value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Ready to run again with new parameters.
    void reset();

    // Columns are numbered from 0.
    bool columnIsNull(int column) const;
    bool columnIsInteger(int column) const;
    bool columnIsReal(int column) const;
    bool columnIsText(int column) const;
    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

private:
    friend class SqliteDatabase;
    explicit SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    sqlite3_stmt* stmt_ = nullptr;
};

class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens (creating when `create`) the file read-write, or read-only when `readOnly`.
    int open(const std::string& path, bool create, bool readOnly = false);
    // Opens read-only a file that nothing else changes meanwhile: no locks and no shared
    // memory, so it works in a folder where SQLite cannot create its sidecar files.
    int openImmutable(const std::string& path);
    void close();
    // The next close leaves the write-ahead log as it is instead of copying it into the file.
    void keepLogOnClose();
    bool isOpen() const { return db_ != nullptr; }

    void setBusyTimeout(int milliseconds);
    // Runs statements that take no parameters and return no rows of interest.
    int exec(const char* sql);
    int prepare(std::string_view sql, SqliteStatement& out);
    // The text of the first row of a one-column query (a pragma's answer), or empty.
    int queryText(const char* sql, std::string& out);
    // The integer of the first row of a one-column query, or 0.
    int queryInt(const char* sql, std::int64_t& out);
    bool inTransaction() const;
    // SQLite opened the file for reading only (it could not open it for writing).
    bool isReadOnly() const;
    // The connection's description of its last error.
    std::string lastError() const;

private:
    // Prepares `sql` and steps it once: SQLITE_ROW, SQLITE_DONE or an error code.
    int firstRow(const char* sql, SqliteStatement& stmt);

    sqlite3* db_ = nullptr;
};

// SQLite's primary result code (the low byte of an extended one).
inline int sqlitePrimaryCode(int code) { return code & 0xff; }

}  // namespace engine
