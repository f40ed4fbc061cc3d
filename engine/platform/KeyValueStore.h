#pragma once
// The device key-value store: integers, floats and texts by key, kept in memory and made
// durable by saves. A save ends a group of writes; the store's writer thread commits each
// group in one transaction, in the order saved, so the frame that saves never waits on the
// disk. A crash loses at most the groups still queued, never part of a group, never a group
// without every group saved before it.
//
// Threads: the owner's thread (the main thread) calls every public member; the writer thread
// alone uses the database. One mutex guards what both touch (the values, the queue, the
// writer's results), and the writer holds it only to take a queue or hand back a result.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/StoreFile.h"
#include "engine/platform/StoredValue.h"

namespace engine {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "settings.db";

    // A store that lives in memory only; saves have nothing to write.
    KeyValueStore();
    // The store in `folder`/settings.db, created on first use and read here, before this
    // returns. Never fails: when the file cannot be used the values live in memory and every
    // save tries the file again.
    explicit KeyValueStore(const std::filesystem::path& folder, StoreOptions options = {});
    // Writes every group still queued, then stops the writer. Writes no save has ended are
    // dropped, as in a crash: every writer saves after its group.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // An absent key, or one holding another type, reads 0, 0.0 or the empty text. Reads see
    // every write at once, saved or not.
    std::int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;
    // A write replaces the key's value and its type.
    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);

    // Ends the group of writes made since the last save and hands it to the writer, which
    // starts its commit at once; groups queued while a commit runs go together in the next
    // one (a key's last value only). Never waits on the file.
    void queueSave();
    // Waits until the writer has tried every queued group. Returns false when they could
    // not be committed (the writer's lines say why): their writes stay queued, and the next
    // save or flush tries the file again.
    bool flush();
    // queueSave() then flush(): commits every write since the last save and waits.
    bool save();
    // Writes that no save has ended yet.
    bool hasUnsavedWrites() const;
    // The writer's last commit could not be made and none has been made since: those writes
    // are in memory only, queued for the next try.
    bool lastSaveFailed() const;
    // Saves of this store whose groups are in the file.
    std::uint64_t savesWritten() const;

    // Every key with its value, in key order.
    StoredValues entries() const;
    // The database file; empty for a memory-only store.
    std::filesystem::path filePath() const;

private:
    template <typename T>
    T read(std::string_view key) const;
    void write(std::string_view key, StoredValue value);
    void emitWriterLines();
    // The writer thread's side.
    void writeLoop();
    bool commitBatch();
    bool reopenFile();

    mutable std::mutex mutex_;
    StoredValues values_;
    PendingChanges pending_;  // written since the last save
    PendingChanges queue_;    // saved, not yet taken by the writer
    std::uint64_t savesQueued_ = 0;
    std::uint64_t savesWritten_ = 0;
    std::uint64_t flushesAsked_ = 0;
    std::uint64_t flushesServed_ = 0;
    bool lastSaveFailed_ = false;
    bool stopping_ = false;
    std::vector<LogLine> writerLines_;  // written by the writer, logged by the owner
    std::condition_variable work_;      // something to write, a flush, or the stop
    std::condition_variable served_;    // a flush was served

    // The writer's own: no other thread touches them while it runs.
    std::unique_ptr<StoreFile> file_;
    PendingChanges batch_;  // the groups being committed, kept while their commit fails
    std::thread writer_;
};

}  // namespace engine
