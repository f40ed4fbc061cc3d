// docs/ARCHITECTURE.md names the layers in the order the build makes the game's libraries
// (cmake/GameLayers.cmake) and the include check keeps (scripts/check-layers.sh).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Paths are relative to the source root. A file that cannot be opened gives an empty string, so
// listIn finds no match and the order test stops with a message.
std::string readSource(const std::string& path) {
    std::ifstream in(std::string(SPLITFALL_SOURCE_DIR) + "/" + path);
    // Stream-buffer iterators keep spaces and newlines, and the patterns given to listIn need
    // those newlines to find where a line starts and ends.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

// The words of the first line of `path` matching `pattern` (its first group), empty when none does.
std::vector<std::string> listIn(const std::string& path, const char* pattern) {
    std::string text = readSource(path);
    // The match points into text, so text has to stay a named string that lives until the group is
    // copied out.
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern))) return {};
    return words(match[1].str());
}

std::vector<std::string> joined(std::vector<std::string> list, const std::vector<std::string>& top) {
    list.insert(list.end(), top.begin(), top.end());
    return list;
}

TEST(ArchitectureDoc, NamesTheLayersInTheBuildsOrder) {
    // The group takes lower-case letters and spaces only, so a layer name with a digit or a hyphen
    // would leave the list empty.
    std::vector<std::string> doc = listIn("docs/ARCHITECTURE.md", R"(\nLayers \(bottom to top\): ([a-z ]+)\n)");
    std::vector<std::string> build = listIn("cmake/GameLayers.cmake", R"(set\(SPLITFALL_GAME_LAYERS ([a-z ]+)\))");
    std::vector<std::string> includes = listIn("scripts/check-layers.sh", R"(\ngame=\(([a-z ]+)\)\n)");
    ASSERT_FALSE(doc.empty()) << "docs/ARCHITECTURE.md has no line \"Layers (bottom to top): ...\"";
    ASSERT_FALSE(build.empty()) << "cmake/GameLayers.cmake has no set(SPLITFALL_GAME_LAYERS ...)";
    ASSERT_FALSE(includes.empty()) << "scripts/check-layers.sh has no game=(...) line";
    EXPECT_EQ(doc, joined(build, {"app"})) << "docs/ARCHITECTURE.md and cmake/GameLayers.cmake";
    // The script's list stops one layer before the build's: if the document ends in combat content
    // app, the build's ends in combat content and the script's in combat.
    EXPECT_EQ(doc, joined(includes, {"content", "app"})) << "docs/ARCHITECTURE.md and scripts/check-layers.sh";
}

TEST(ArchitectureDoc, HasARowForEveryLayer) {
    std::string text = readSource("docs/ARCHITECTURE.md");
    for (const std::string& layer : listIn("cmake/GameLayers.cmake", R"(set\(SPLITFALL_GAME_LAYERS ([a-z ]+)\))")) {
        EXPECT_NE(text.find("| `" + layer + "/` |"), std::string::npos) << layer;
    }
}

}  // namespace
