#pragma once
// The SQLite file behind the key-value store: opened and checked, read whole once, and
// written one batch of changes per transaction.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

#include "engine/platform/Sqlite.h"
#include "engine/platform/StoredValue.h"

namespace engine {

enum class StoreJournal { Wal, Rollback };

struct StoreOptions {
    // Write-ahead log with a full sync at every commit: one fsync per save, and a save
    // that returned survives a power cut. Rollback is kept for comparison in benchmarks.
    StoreJournal journal = StoreJournal::Wal;
    // How long a save waits while another process holds the file.
    int busyTimeoutMs = 5000;
};

class StoreFile {
public:
    // Stamped into every store file, so that another program's database is never taken
    // for one.
    static constexpr std::int32_t kApplicationId = 0x53504C46;  // "SPLF"

    // Where the file's lines go: the log, unless a thread that may not write it reads them.
    using LogSink = std::function<void(LogLevel, std::string_view)>;

    StoreFile(std::filesystem::path path, StoreOptions options);
    void setLog(LogSink log);

    // Opens the file (creating its folder and the file on first use), checks that it is a
    // store file and reads every stored value into `values`. A damaged file, or another
    // program's database, is moved aside with its journals under a timestamped name and a
    // fresh one is started; a log of another database found beside the file is moved aside
    // and the file's own values are kept. Returns false, with a logged line, when the file
    // cannot be written: read-only, held by another process, or unusable; `values` then
    // holds what could still be read from it.
    bool open(StoredValues& values);
    // The last open replaced a bad file with an empty one.
    bool startedFresh() const { return startedFresh_; }
    bool isOpen() const { return db_.isOpen(); }
    void close();

    // Applies every change in one transaction. Returns false, with a logged error, when it
    // could not be committed: none of it is applied, and the connection is closed so the
    // next attempt opens and checks the file again.
    bool commit(const PendingChanges& changes);

    const std::filesystem::path& path() const { return path_; }

private:
    enum class Outcome { Ok, Busy, ReadOnly, BadFile, Foreign, ForeignLog, Unusable };
    // What the checks found: a file with no tables yet, a store file written before files
    // were stamped, or a stamped store file.
    enum class Kind { Fresh, Unstamped, Ours };
    // The fields of the file's own header that a log beside it may not contradict.
    struct OwnHeader {
        bool read = false;
        std::int64_t schemaCookie = 0;
        std::int64_t applicationId = 0;
        std::int64_t storeId = 0;  // 0: the file has no id yet
    };

    Outcome tryOpen(StoredValues& values);
    OwnHeader readOwnHeader() const;
    Outcome identify(const OwnHeader& own, Kind& kind);
    Outcome classify(std::int64_t applicationId, Kind& kind);
    Outcome configure(Kind kind);
    Outcome stamp();
    int setJournalMode(std::string& mode);
    Outcome prepareWrites();
    Outcome load(StoredValues& values);
    Outcome failure(int code, const char* step);
    bool replaceBadFile(Outcome outcome);
    bool setLogAside();
    void readWithoutWriting(StoredValues& values);
    bool moveAside(const char* tag, std::filesystem::path& aside);
    bool writeChange(const std::string& key, const std::optional<StoredValue>& value);
    void say(LogLevel level, const std::string& text) const;

    std::filesystem::path path_;
    StoreOptions options_;
    SqliteDatabase db_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    SqliteStatement restamp_;
    // The random id in the header's user version: every commit writes it again, so that a
    // log can be told to be this file's own.
    std::int64_t storeId_ = 0;
    std::string problem_;  // what went wrong in the last attempt, for the log line
    LogSink log_;
    bool startedFresh_ = false;
};

}  // namespace engine
