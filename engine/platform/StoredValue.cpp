/*
 * Maps a value's variant index to its type name; the cases must follow the order of alternatives
 * in StoredValue.
 */
#include "engine/platform/StoredValue.h"

namespace engine {

const char* storedTypeName(const StoredValue& value) {
    switch (value.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "text";
    }
}

}  // namespace engine
