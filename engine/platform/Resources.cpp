/*
 * Reads small text files below the resource root and lists the names in a folder. The public
 * loadText without `why` wraps the other one: it reports a bad name itself, then logs whatever
 * reason comes back. Failures are told by return value, with filesystem errors taken as codes.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> Resources::loadText(std::string_view name, std::string_view extension) {
    if (!validName(name)) {
        Log::error("Resources: refused the resource name \"" + std::string(name) +
                   "\": it must be a relative path inside the resource folder");
        return std::nullopt;
    }
    std::string why;
    std::optional<std::string> text = loadText(name, extension, why);
    // An empty `why` with no text means there is no such file, which is left to the caller and not
    // logged.
    if (!why.empty()) {
        Log::error("Resources: " + (root() / (std::string(name) + std::string(extension))).string() + " " + why);
    }
    return text;
}

std::optional<std::string> Resources::loadText(std::string_view name, std::string_view extension, std::string& why) {
    why.clear();
    if (!validName(name)) return std::nullopt;
    std::filesystem::path path = root() / (std::string(name) + std::string(extension));
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    // Asking the size of a folder sets the error, so a folder named like a resource ends here.
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        why = "could not be read: it is not a plain file";
        return std::nullopt;
    }
    if (size > kMaxTextBytes) {
        why = "is " + std::to_string(size) + " bytes, more than the " + std::to_string(kMaxTextBytes) +
              " a resource may hold";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // One byte more than the size found, so a file that grew since is seen to be larger.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Asking for one byte too many normally runs into the end of the file, which sets the fail and
    // eof bits; only the bad bit means a real read error.
    if (file.bad()) {
        why = "could not be read";
        return std::nullopt;
    }
    // For a file of 10 bytes the buffer holds 11: reading 10 trims it to the text, reading 11
    // shows that the file grew.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > size) {
        why = "grew while it was read";
        return std::nullopt;
    }
    return text;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    if (!validName(folder)) return names;
    std::error_code error;
    std::filesystem::directory_iterator it(root() / std::string(folder), error);
    // A folder that is absent or cannot be opened sets the error, so the loop never starts and the
    // list is empty. Subfolders are not entered.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path& path = it->path();
        if (!it->is_regular_file(error) || path.extension() != extension) continue;
        names.push_back(std::string(folder) + "/" + path.stem().string());
    }
    // Directory iteration has no specified order, so sorting makes the result the same on every
    // device.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
