#pragma once
// The one folder everything the game reads comes from: levels, language tables, sounds and
// fonts, each named by a relative path ("levels/Classic_1.json", "fonts/NotoSansCJK-Regular.otf"). The
// folder is the one the program sets, else the one named by SPLITFALL_RESOURCE_DIR, else the
// build's asset folder. On Android it is the app's copy of the APK's assets.
#include <filesystem>
#include <string_view>

namespace engine {

inline constexpr const char* kResourceDirVariable = "SPLITFALL_RESOURCE_DIR";

class ResourceRoot {
public:
    static void set(std::filesystem::path root);
    static std::filesystem::path get();

    // A name is a relative path of plain segments: no empty, "." or ".." segment, no
    // backslash, no absolute path. Anything else could reach outside the folder.
    static bool validName(std::string_view name);
    // The path of a named file under the root (for a file opened by a library's own loader,
    // such as SDL's file streams); empty when the name is not valid.
    static std::filesystem::path pathOf(std::string_view name);

private:
    static inline std::filesystem::path root_;
};

}  // namespace engine
