#include "engine/platform/KeyValueStore.h"

#include <utility>

namespace engine {

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::filesystem::path& folder, StoreOptions options)
    : file_(std::make_unique<StoreFile>(folder / kFileName, options)) {
    file_->open(values_);
}

KeyValueStore::~KeyValueStore() = default;

template <typename T>
T KeyValueStore::read(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return T{};
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : T{};
}

std::int32_t KeyValueStore::getInt(std::string_view key) const { return read<std::int32_t>(key); }
float KeyValueStore::getFloat(std::string_view key) const { return read<float>(key); }
std::string KeyValueStore::getString(std::string_view key) const { return read<std::string>(key); }

void KeyValueStore::write(std::string_view key, StoredValue value) {
    pending_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::setInt(std::string_view key, std::int32_t value) { write(key, value); }
void KeyValueStore::setFloat(std::string_view key, float value) { write(key, value); }
void KeyValueStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

bool KeyValueStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

// After a failed open or save, the file's values are read again and the writes made
// meanwhile win. A bad file replaced by an empty one gets every value held in memory.
bool KeyValueStore::reopenFile() {
    StoredValues fromFile;
    bool opened = file_->open(fromFile);
    if (file_->startedFresh()) {
        for (const auto& [key, value] : values_) pending_.insert_or_assign(key, value);
    }
    for (auto& [key, value] : fromFile) {
        if (pending_.find(key) == pending_.end()) values_.insert_or_assign(key, std::move(value));
    }
    return opened;
}

bool KeyValueStore::save() {
    if (!file_) {
        pending_.clear();
        return true;
    }
    if (pending_.empty()) return true;
    lastSaveFailed_ = (!file_->isOpen() && !reopenFile()) || !file_->commit(pending_);
    if (lastSaveFailed_) return false;
    pending_.clear();
    return true;
}

std::filesystem::path KeyValueStore::filePath() const { return file_ ? file_->path() : std::filesystem::path(); }

}  // namespace engine
