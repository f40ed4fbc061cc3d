#pragma once
// The device key-value store: integers, floats and texts by key, kept in memory and made
// durable by save(), which commits every write since the last save in one transaction.
// A crash loses at most the writes not yet saved, never part of a saved group.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/StoreFile.h"
#include "engine/platform/StoredValue.h"

namespace engine {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "settings.db";

    // A store that lives in memory only; save() has nothing to write.
    KeyValueStore();
    // The store in `folder`/settings.db, created on first use. Never fails: when the file
    // cannot be used the values live in memory and every save tries the file again.
    explicit KeyValueStore(const std::filesystem::path& folder, StoreOptions options = {});
    // Unsaved writes are dropped, as in a crash: every writer saves after its group.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // An absent key, or one holding another type, reads 0, 0.0 or the empty text.
    std::int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;
    // A write replaces the key's value and its type.
    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);

    // Commits every write since the last successful save in one transaction. Returns false
    // (with a logged error) when the file could not be written: the writes stay in memory
    // and the next save writes them again.
    bool save();
    bool hasUnsavedWrites() const { return !pending_.empty(); }
    // The last save that had writes to make could not make them, and no save has since:
    // those writes are in memory only.
    bool lastSaveFailed() const { return lastSaveFailed_; }

    // Every key with its value, in key order.
    const StoredValues& entries() const { return values_; }
    // The database file; empty for a memory-only store.
    std::filesystem::path filePath() const;

private:
    template <typename T>
    T read(std::string_view key) const;
    void write(std::string_view key, StoredValue value);
    bool reopenFile();

    StoredValues values_;
    PendingChanges pending_;
    std::unique_ptr<StoreFile> file_;
    bool lastSaveFailed_ = false;
};

}  // namespace engine
