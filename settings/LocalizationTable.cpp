/*
 * Stores the pairs in a vector and maps each key to its position there, which gives hashed lookups
 * without losing insertion order.
 */
#include "settings/LocalizationTable.h"

const std::string* LocalizationTable::find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void LocalizationTable::set(std::string key, std::string value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        entries_[it->second].second = std::move(value);
        return;
    }
    // The key is copied here because the next line moves it away.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
}

void LocalizationTable::clear() {
    entries_.clear();
    index_.clear();
}
