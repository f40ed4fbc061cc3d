#pragma once
// The SQLite file behind the key-value store: opened and checked, read whole once, and
// written one batch of changes per transaction.
#include <filesystem>
#include <string>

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
    StoreFile(std::filesystem::path path, StoreOptions options);

    // Opens the file (creating its folder and the file on first use), checks it and reads
    // every stored value into `values`. A file that is not a database or is corrupt is moved
    // aside under a timestamped name and a fresh one is started. Returns false, with a
    // logged error, when the file cannot be used for writing; `values` then holds what
    // could still be read from it.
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
    enum class Outcome { Ok, BadFile, Unusable };

    Outcome tryOpen(StoredValues& values);
    Outcome check();
    Outcome configure();
    Outcome prepareWrites();
    Outcome load(StoredValues& values);
    Outcome failure(int code, const char* step);
    void readWithoutWriting(StoredValues& values);
    bool moveAside(std::filesystem::path& aside);
    bool writeChange(const std::string& key, const std::optional<StoredValue>& value);

    std::filesystem::path path_;
    StoreOptions options_;
    SqliteDatabase db_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    std::string problem_;  // what went wrong in the last attempt, for the log line
    bool startedFresh_ = false;
};

}  // namespace engine
