/*
 * Tries the sources of the data folder in order and opens the store in the result. An empty path
 * means that none was found.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path sdlPrefPath() {
    char* path = SDL_GetPrefPath(kPrefOrganisation, kPrefApplication);
    if (path == nullptr) {
        Log::error(std::string("Stored settings: no preference folder for the player's data (") + SDL_GetError() + ")");
        return {};
    }
    // Copies the text before SDL's buffer is freed.
    std::filesystem::path folder(path);
    SDL_free(path);
    // SDL ends the path with a separator; the folder is named without it.
    return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace

std::filesystem::path resolveDataFolder(std::string_view overrideDir) {
    if (!overrideDir.empty()) return std::filesystem::path(overrideDir);
    const char* fromEnvironment = std::getenv(kDataDirVariable);
    // A variable that is set but empty counts as not set.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') return std::filesystem::path(fromEnvironment);
    return sdlPrefPath();
}

std::unique_ptr<KeyValueStore> openPlayerStore(std::string_view overrideDir) {
    std::filesystem::path folder = resolveDataFolder(overrideDir);
    // Joining an empty folder with the file name would give a relative path and put the database
    // in the working directory, so the memory store is used instead.
    if (folder.empty()) {
        Log::error("Stored settings: progress is kept in memory only for this run");
        return std::make_unique<KeyValueStore>();
    }
    return std::make_unique<KeyValueStore>(folder);
}

}  // namespace engine
