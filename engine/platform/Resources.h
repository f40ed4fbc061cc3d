#pragma once
// The game's read-only text resources (language tables, level files) under the resource root
// (engine/core/ResourceRoot.h), named by a relative path without extension
// ("Localization/DefaultLanguage").
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ResourceRoot.h"

namespace engine {

class Resources {
public:
    // The root and the name rules are the resource root's.
    static void setRoot(std::filesystem::path root) { ResourceRoot::set(std::move(root)); }
    static std::filesystem::path root() { return ResourceRoot::get(); }
    static bool validName(std::string_view name) { return ResourceRoot::validName(name); }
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
};

}  // namespace engine
