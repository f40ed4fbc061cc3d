/*
 * Names, lists, thins out and moves replay files, with the directories themselves as the only
 * record. list is the base: it gathers both folders through collect and sorts them, nextName takes
 * the highest number from it, and prune depends on its newest-first order.
 */
#include "app/ReplayFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

namespace replays {
namespace {
namespace fs = std::filesystem;

// Gives the leading number, or nothing when the name does not fit the pattern. The cap of 18
// digits keeps stoull within 64 bits; a 19th digit fails the test for the dash.
std::optional<std::uint64_t> numberOf(const std::string& name) {
    std::size_t digits = 0;
    while (digits < name.size() && digits < 18 && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
    if (digits == 0 || digits >= name.size() || name[digits] != '-') return std::nullopt;
    if (name.size() < 4 || name.compare(name.size() - 4, 4, kExtension) != 0) return std::nullopt;
    return std::stoull(name.substr(0, digits));
}

void collect(const fs::path& folder, bool kept, std::vector<Entry>& out) {
    std::error_code ec;
    // A folder that does not exist sets ec and gives no entries.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        if (auto number = numberOf(name)) out.push_back({it->path(), name, *number, kept});
    }
}
}  // namespace

fs::path folderIn(const fs::path& dataFolder) { return dataFolder / "replays"; }

std::string nextName(const fs::path& folder, std::string_view scene) {
    std::uint64_t highest = 0;
    for (const Entry& e : list(folder)) highest = std::max(highest, e.number);
    std::string plain;
    // A scene "Boss 1/2" becomes "Boss_1_2", so it cannot bring a path separator into the name.
    for (char c : scene) plain += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '_';
    char number[24];
    std::snprintf(number, sizeof number, "%06llu", static_cast<unsigned long long>(highest + 1));
    return std::string(number) + "-" + plain + kExtension;
}

std::vector<Entry> list(const fs::path& folder) {
    std::vector<Entry> entries;
    collect(folder, false, entries);
    collect(folder / "kept", true, entries);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.number != b.number ? a.number > b.number : a.name > b.name;
    });
    return entries;
}

void prune(const fs::path& folder) {
    std::size_t unkept = 0;
    for (const Entry& e : list(folder)) {
        if (e.kept) continue;
        // Kept files were skipped above and use up no place; the 21st unkept one is the first to
        // go.
        if (++unkept <= kKeptNewest) continue;
        std::error_code ec;
        fs::remove(e.path, ec);
    }
}

bool setKept(const fs::path& folder, const std::string& name, bool kept) {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return false;
    fs::path from = kept ? folder / name : folder / "kept" / name;
    fs::path to = kept ? folder / "kept" / name : folder / name;
    std::error_code ec;
    // A file already on the wanted side counts as done, so repeating a call returns true.
    if (!fs::is_regular_file(from, ec)) return fs::is_regular_file(to, ec);
    fs::create_directories(to.parent_path(), ec);
    fs::rename(from, to, ec);
    return !ec;
}

}  // namespace replays
