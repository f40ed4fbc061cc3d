#pragma once
// The game's read-only resources (language tables, level files): text files under one folder,
// named by a relative path without extension ("Localization/DefaultLanguage"). The folder is
// the one the program sets, else the one named by SPLITFALL_RESOURCE_DIR, else the content
// folder of the source tree the program was built from.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr const char* kResourceDirVariable = "SPLITFALL_RESOURCE_DIR";

class Resources {
public:
    static void setRoot(std::filesystem::path root);
    static std::filesystem::path root();

    // A name is a relative path of plain segments: no empty, "." or ".." segment, no
    // backslash, no absolute path. Anything else could reach outside the folder.
    static bool validName(std::string_view name);
    // The text of root/name + extension (extension with its dot, ".txt"); none when the name
    // is not valid (logged) or there is no such file. A file over kMaxTextBytes is refused
    // before it is read (logged).
    static std::optional<std::string> loadText(std::string_view name, std::string_view extension);
    // The same, logging nothing: when there is no text, `why` says what stopped it after the
    // file's name ("is 9000000 bytes, more than ...", "could not be read"), or stays empty when
    // the name is not valid or there is no such file.
    static std::optional<std::string> loadText(std::string_view name, std::string_view extension, std::string& why);
    // The names of the resources in `folder` with that extension, sorted.
    static std::vector<std::string> list(std::string_view folder, std::string_view extension);

    // Every resource is a small text: a larger file is a mistake, and reading it whole would
    // take its size in memory several times over once parsed.
    static constexpr std::uintmax_t kMaxTextBytes = 4 * 1024 * 1024;

private:
    static inline std::filesystem::path root_;
};

}  // namespace engine
