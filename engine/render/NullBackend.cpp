/*
 * Refuses every screenshot with a logged warning and false, so callers never expect a file.
 */
#include "engine/render/NullBackend.h"

#include "engine/core/Log.h"

namespace engine {

bool NullBackend::savePng(const std::string& path) {
    Log::warning("Screenshot '" + path + "' skipped: the null renderer draws nothing; use the offscreen renderer.");
    return false;
}

}  // namespace engine
