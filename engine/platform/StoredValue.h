#pragma once
// One value of the device key-value store: a 32-bit integer, a 32-bit float or a text.
// The alternative held is the value's type; a read of another type sees the key as absent.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using StoredValue = std::variant<std::int32_t, float, std::string>;

// Every key with its value, in key order.
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// Writes not yet saved: the new value of each key, or nothing for a deleted key.
using PendingChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

// "int", "float" or "text": the type as it is written in the store file and in reports.
const char* storedTypeName(const StoredValue& value);

}  // namespace engine
