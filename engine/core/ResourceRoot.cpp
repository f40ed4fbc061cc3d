/*
 * Settles which folder resources are read from and turns resource names into paths below it. get()
 * works the folder out on each call, so a later set() applies to the next path asked for.
 */
#include "engine/core/ResourceRoot.h"

#include <cstdlib>
#include <string>

#ifndef SPLITFALL_DEFAULT_RESOURCE_DIR
#define SPLITFALL_DEFAULT_RESOURCE_DIR "assets"
#endif

namespace engine {

void ResourceRoot::set(std::filesystem::path root) { root_ = std::move(root); }

std::filesystem::path ResourceRoot::get() {
    if (!root_.empty()) return root_;
    // A variable that is set but empty counts as not set.
    if (const char* fromEnvironment = std::getenv(kResourceDirVariable); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return SPLITFALL_DEFAULT_RESOURCE_DIR;
}

bool ResourceRoot::validName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The <= gives a trailing slash one more pass: "levels/" has size 7, start reaches 7, and the
    // empty last segment is refused.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path ResourceRoot::pathOf(std::string_view name) {
    if (!validName(name)) return {};
    return get() / std::string(name);
}

}  // namespace engine
