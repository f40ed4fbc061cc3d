#pragma once
// The data folder's replays/: one file per recorded fight, named by a rising number and the
// scene ("000042-Classic_3.sfr"). The newest kKeptNewest stay; older ones go when a new one is
// written, except those the player marked as kept, which live in replays/kept/.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace replays {

inline constexpr std::size_t kKeptNewest = 20;
inline constexpr const char* kExtension = ".sfr";

struct Entry {
    std::filesystem::path path;
    std::string name;  // the file name
    std::uint64_t number = 0;
    bool kept = false;
};

std::filesystem::path folderIn(const std::filesystem::path& dataFolder);
// The name the next recording of `scene` takes: one past the highest number there.
std::string nextName(const std::filesystem::path& folder, std::string_view scene);
// Every replay file, kept ones too, newest first.
std::vector<Entry> list(const std::filesystem::path& folder);
// Removes all but the newest kKeptNewest files not marked as kept.
void prune(const std::filesystem::path& folder);
// Marks a replay as kept (moves it to kept/) or takes the mark away; false when it cannot.
bool setKept(const std::filesystem::path& folder, const std::string& name, bool kept);

}  // namespace replays
