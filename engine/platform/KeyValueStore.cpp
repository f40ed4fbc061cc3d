#include "engine/platform/KeyValueStore.h"

#include <utility>

namespace engine {

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::filesystem::path& folder, StoreOptions options)
    : file_(std::make_unique<StoreFile>(folder / kFileName, options)) {
    file_->open(values_);
    // From here on the file is the writer's, and its lines reach the log through the owner.
    file_->setLog([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        writerLines_.push_back({level, std::string(text)});
    });
    writer_ = std::thread([this] { writeLoop(); });
}

KeyValueStore::~KeyValueStore() {
    if (!writer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    writer_.join();
    emitWriterLines();
}

template <typename T>
T KeyValueStore::read(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return T{};
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : T{};
}

std::int32_t KeyValueStore::getInt(std::string_view key) const { return read<std::int32_t>(key); }
float KeyValueStore::getFloat(std::string_view key) const { return read<float>(key); }
std::string KeyValueStore::getString(std::string_view key) const { return read<std::string>(key); }

void KeyValueStore::write(std::string_view key, StoredValue value) {
    std::lock_guard lock(mutex_);
    pending_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::setInt(std::string_view key, std::int32_t value) { write(key, value); }
void KeyValueStore::setFloat(std::string_view key, float value) { write(key, value); }
void KeyValueStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

bool KeyValueStore::hasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void KeyValueStore::deleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::queueSave() {
    emitWriterLines();
    std::unique_lock lock(mutex_);
    if (pending_.empty()) return;
    if (!file_) {
        pending_.clear();
        return;
    }
    for (auto& [key, change] : pending_) queue_.insert_or_assign(key, std::move(change));
    pending_.clear();
    ++savesQueued_;
    lock.unlock();
    work_.notify_one();
}

bool KeyValueStore::flush() {
    if (!file_) return true;
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = ++flushesAsked_;
    work_.notify_one();
    served_.wait(lock, [&] { return flushesServed_ >= ticket; });
    const bool written = !lastSaveFailed_;
    lock.unlock();
    emitWriterLines();
    return written;
}

bool KeyValueStore::save() {
    queueSave();
    return flush();
}

bool KeyValueStore::hasUnsavedWrites() const {
    std::lock_guard lock(mutex_);
    return !pending_.empty();
}

bool KeyValueStore::lastSaveFailed() const {
    std::lock_guard lock(mutex_);
    return lastSaveFailed_;
}

std::uint64_t KeyValueStore::savesWritten() const {
    std::lock_guard lock(mutex_);
    return savesWritten_;
}

StoredValues KeyValueStore::entries() const {
    std::lock_guard lock(mutex_);
    return values_;
}

std::filesystem::path KeyValueStore::filePath() const { return file_ ? file_->path() : std::filesystem::path(); }

// The log belongs to the owner's thread; the writer's lines wait for it here.
void KeyValueStore::emitWriterLines() {
    std::vector<LogLine> lines;
    {
        std::lock_guard lock(mutex_);
        lines.swap(writerLines_);
    }
    for (const LogLine& line : lines) Log::write(line.level, line.text);
}

// Commits whatever is queued, as one transaction, as soon as it is queued. A failed batch
// waits for the next save or flush rather than retrying on its own, so a full disk costs
// one attempt a save, as it always did. At the stop, queued groups are written; a batch that
// already failed and was reported is not tried again.
void KeyValueStore::writeLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stopping_ || !queue_.empty() || flushesAsked_ > flushesServed_; });
        const std::uint64_t serving = flushesAsked_;
        const bool retry = !batch_.empty() && serving > flushesServed_;
        if (queue_.empty() && !retry) {
            flushesServed_ = serving;
            served_.notify_all();
            if (stopping_) return;
            continue;
        }
        // Later groups overwrite earlier ones key by key: the batch holds each key's last value.
        for (auto& [key, change] : queue_) batch_.insert_or_assign(key, std::move(change));
        queue_.clear();
        const std::uint64_t saves = savesQueued_;
        lock.unlock();
        const bool written = commitBatch();
        lock.lock();
        if (written) {
            batch_.clear();
            savesWritten_ = saves;
        }
        lastSaveFailed_ = !written;
        flushesServed_ = serving;
        served_.notify_all();
    }
}

bool KeyValueStore::commitBatch() {
    if (!file_->isOpen() && !reopenFile()) return false;
    return file_->commit(batch_);
}

// After a failed open or commit, the file's values are read again and every write not yet
// in it wins. A bad file replaced by an empty one gets every value held in memory.
bool KeyValueStore::reopenFile() {
    StoredValues fromFile;
    bool opened = file_->open(fromFile);
    std::lock_guard lock(mutex_);
    if (file_->startedFresh()) {
        for (const auto& [key, value] : values_) batch_.insert_or_assign(key, value);
    }
    for (auto& [key, value] : fromFile) {
        const bool ours = pending_.contains(key) || queue_.contains(key) || batch_.contains(key);
        if (!ours) values_.insert_or_assign(key, std::move(value));
    }
    return opened;
}

}  // namespace engine
