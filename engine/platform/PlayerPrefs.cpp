/*
 * Hands out the installed store, or a memory one while none is installed. The installed pointer is
 * not owned, so it must be replaced before its store is destroyed.
 */
#include "engine/platform/PlayerPrefs.h"

#include <memory>

#include "engine/core/OwnerThread.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& memoryStore() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<KeyValueStore>();
    return store;
}

KeyValueStore*& installedStore() {
    static KeyValueStore* store = nullptr;
    return store;
}

}  // namespace

void PlayerPrefs::Install(KeyValueStore* store) {
    checkOwnerThread("The store door (PlayerPrefs)");
    // Each null install starts an empty memory store, and references to the previous one become
    // invalid.
    if (store == nullptr) memoryStore() = std::make_unique<KeyValueStore>();
    installedStore() = store;
}

KeyValueStore& PlayerPrefs::Store() {
    checkOwnerThread("The store door (PlayerPrefs)");
    KeyValueStore* store = installedStore();
    return store != nullptr ? *store : *memoryStore();
}

}  // namespace engine
