#pragma once
// The static door through which the game's components reach the device store. Until a
// store is installed, a memory-only store answers, so nothing fails before start-up.
// Main thread only: a call from another thread stops the process (engine/core/OwnerThread.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/KeyValueStore.h"

namespace engine {

class PlayerPrefs {
public:
    // Routes every call to `store`, which is not owned and must outlive its installation.
    // nullptr installs a fresh memory-only store.
    static void Install(KeyValueStore* store);
    static KeyValueStore& Store();

    static std::int32_t GetInt(std::string_view key) { return Store().getInt(key); }
    static float GetFloat(std::string_view key) { return Store().getFloat(key); }
    static std::string GetString(std::string_view key) { return Store().getString(key); }
    static void SetInt(std::string_view key, std::int32_t value) { Store().setInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().setFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().setString(key, value); }
    static bool HasKey(std::string_view key) { return Store().hasKey(key); }
    static void DeleteKey(std::string_view key) { Store().deleteKey(key); }
    // Queues the writes since the last save for the store's writer and returns at once; false
    // when the writer's last commit failed, so these writes are in memory only for now.
    static bool Save() {
        Store().queueSave();
        return !Store().lastSaveFailed();
    }
    // Waits until every queued save is in the file (going to the background, quitting).
    static bool Flush() { return Store().flush(); }
};

}  // namespace engine
