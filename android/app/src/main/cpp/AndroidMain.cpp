// The game's entry on Android. SDL's activity loads this library and runs its main (SDL
// renames it SDL_main) on the game's own thread. The entry unpacks the game's assets from the
// APK into the app's folder (levels are listed from a folder) and makes that folder the
// resource root, makes the JNI bridge from the activity and plays in SDL's window until the
// activity ends.
#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/Options.h"
#include "app/WindowRunner.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceRoot.h"
#include "engine/platform/jni/JniBridge.h"

namespace {

// The bytes of one APK asset; nothing when it cannot be read.
std::optional<std::string> readAsset(const std::string& name) {
    SDL_RWops* file = SDL_RWFromFile(name.c_str(), "rb");
    if (!file) return std::nullopt;
    Sint64 size = SDL_RWsize(file);
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    std::size_t read = bytes.empty() ? 0 : SDL_RWread(file, bytes.data(), 1, bytes.size());
    SDL_RWclose(file);
    if (read != bytes.size()) return std::nullopt;
    return bytes;
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Copies every asset the index names into `folder`, unless the copy there is already of this
// index (an updated APK has another). The index goes last, so a copy cut short is redone.
bool unpackAssets(const std::filesystem::path& folder) {
    std::optional<std::string> index = readAsset("asset-index.txt");
    if (!index) {
        engine::Log::error("The APK has no asset-index.txt: the game's data files are missing");
        return false;
    }
    std::ifstream unpacked(folder / "asset-index.txt", std::ios::binary);
    std::stringstream previous;
    previous << unpacked.rdbuf();
    if (previous.str() == *index) return true;
    std::istringstream names(*index);
    for (std::string name; std::getline(names, name);) {
        if (name.empty()) continue;
        std::optional<std::string> bytes = readAsset(name);
        if (!bytes || !writeFile(folder / name, *bytes)) {
            engine::Log::error("Cannot unpack the data file '" + name + "' from the APK");
            return false;
        }
    }
    return writeFile(folder / "asset-index.txt", *index);
}

}  // namespace

int main(int, char*[]) {
    const char* internal = SDL_AndroidGetInternalStoragePath();
    if (!internal) return 1;
    const std::filesystem::path assets = std::filesystem::path(internal) / "assets";
    if (!unpackAssets(assets)) return 1;
    engine::ResourceRoot::set(assets);
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK) return 1;
    int code = 0;
    {
        engine::JniBridge bridge(vm, activity);
        if (activity) env->DeleteLocalRef(activity);
        Options options;
        code = runWindow(options, &bridge);
    }
    return code;
}
