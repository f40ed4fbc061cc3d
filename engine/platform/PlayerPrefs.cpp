#include "engine/platform/PlayerPrefs.h"

#include <memory>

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
    if (store == nullptr) memoryStore() = std::make_unique<KeyValueStore>();
    installedStore() = store;
}

KeyValueStore& PlayerPrefs::Store() {
    KeyValueStore* store = installedStore();
    return store != nullptr ? *store : *memoryStore();
}

}  // namespace engine
