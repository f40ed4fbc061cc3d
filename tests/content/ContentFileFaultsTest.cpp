// The faults every content file shares: a NUL byte anywhere is refused rather than ending the
// text early, a value from the file shows in a fault line escaped and cut, and a file too large
// to be one is refused before it is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/InputScript.h"
#include "content/LevelFile.h"
#include "content/ModeList.h"
#include "engine/platform/Resources.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

const char* kLevel = R"({
  "arena": {"halfWidth": 18, "halfHeight": 10},
  "player": {"position": [0, -7.5], "health": 25},
  "enemies": [{"variant": "weak", "position": [-12, -7.5]}],
  "camera": {"ortgSizeNormal": 11, "ortgSizeMin": 9.5, "ortgSizeMax": 11, "timeScale": 1, "smooth": 0,
             "speedZoomOut": 0, "lookedPlayer": true, "stopcam": false},
  "endMode": false
})";
const char* kModes =
    R"({"modes": [{"keyMode": "C", "nameUI": "C", "maxLevel": 5, "price": 0, "imageMode": "m"}]})";

// Each reader of a JSON file, giving the fault line of a text or "" when it takes it.
struct Reader {
    const char* name;
    const char* valid;
    std::function<std::string(const std::string&)> fault;
};

const Reader kReaders[] = {
    {"LevelFile", kLevel,
     [](const std::string& text) {
         std::string error;
         return parseLevelFile("f.json", text, error) ? std::string() : error;
     }},
    {"ModeList", kModes,
     [](const std::string& text) {
         std::string error;
         return parseModeList("f.json", text, error) ? std::string() : error;
     }},
    {"InputFile", R"([{"frame": 5, "key": "L"}])",
     [](const std::string& text) {
         InputScript script;
         std::string error;
         return script.parse(text, "f.json", engine::OutputSize{1280, 720}, error) ? std::string() : error;
     }},
};

struct JsonFiles : ::testing::TestWithParam<Reader> {};

// Text after a NUL byte used to be ignored, so a file with junk there was taken as valid.
TEST_P(JsonFiles, ANulByteIsAFaultWhereverItStands) {
    const Reader& r = GetParam();
    std::string valid = r.valid;
    ASSERT_EQ(r.fault(valid), "") << "the file without the NUL is valid";
    std::string junk = r.fault(valid + std::string(1, '\0') + "junk");
    EXPECT_EQ(junk.rfind("f.json: ", 0), 0u) << junk;
    std::string expected = "not valid JSON: a NUL byte at byte " + std::to_string(valid.size());
    EXPECT_TRUE(junk.ends_with(expected)) << junk;
    std::string inside = valid;
    inside.insert(1, 1, '\0');
    EXPECT_NE(r.fault(inside).find("a NUL byte at byte 1"), std::string::npos) << r.fault(inside);
}

// The reader's own message names the token it stopped in, which may be a whole long string,
// hold the words the message uses or bytes that are not UTF-8.
TEST_P(JsonFiles, ALongTokenInAParseErrorIsCut) {
    const std::string tokens[] = {
        "[\"" + std::string(100000, 'x') + "\n\"]",
        "[\"last read: '" + std::string(600, 'x') + "last read: '" + std::string(600, 'y') + "\xff\"]",
    };
    for (const std::string& text : tokens) {
        std::string fault = GetParam().fault(text);
        EXPECT_EQ(fault.rfind("f.json: ", 0), 0u) << fault.substr(0, 200);
        EXPECT_NE(fault.find("not valid JSON"), std::string::npos) << fault.substr(0, 200);
        EXPECT_LT(fault.size(), 300u) << fault.substr(0, 300);
        EXPECT_EQ(fault.find('\n'), std::string::npos);
        EXPECT_NO_THROW(json(fault).dump()) << "the line is UTF-8";
    }
}

INSTANTIATE_TEST_SUITE_P(ContentFiles, JsonFiles, ::testing::ValuesIn(kReaders), testing_support::CaseName());

// A value from the file in a fault line: quoted, escaped and cut after 32 bytes.
struct ShownValue {
    const char* name;
    const char* pointer;  // where the long or awkward value goes in the valid level
    bool asKey;           // the value is a key added under `pointer`, not its value
    const char* fault;
};

const std::string kLong(100000, 'x');
const std::string kShown = std::string(32, 'x') + "...";

const ShownValue kShownValues[] = {
    {"Variant", "/enemies/0/variant", false, "\"enemies[0].variant\": is not an enemy variant: \"xxxx"},
    {"Look", "/arena/look", false, "\"arena.look\": is not an arena look: \"xxxx"},
    {"HeldWeapon", "/enemies/0/weapon", false, "\"enemies[0].weapon\": is not a weapon template: \"xxxx"},
    {"MissionKind", "/missions/kind", false, "\"missions.kind\": is not a mission kind: \"xxxx"},
    {"HazardKind", "/hazards/0/kind", false, "\"hazards[0].kind\": is not a hazard kind: \"xxxx"},
    {"UnknownTopKey", "", true, "\"xxxx"},
    {"UnknownArenaKey", "/arena", true, "\"arena.xxxx"},
};

struct LevelValues : ::testing::TestWithParam<ShownValue> {};

TEST_P(LevelValues, AreCutInTheFaultLine) {
    const ShownValue& c = GetParam();
    json level = json::parse(kLevel);
    if (c.asKey) {
        level[json::json_pointer(c.pointer)][kLong] = 1;
    } else {
        level[json::json_pointer(c.pointer)] = kLong;
    }
    std::string error;
    ASSERT_FALSE(parseLevelFile("f.json", level.dump(), error));
    EXPECT_NE(error.find(c.fault), std::string::npos) << error.substr(0, 200);
    EXPECT_NE(error.find(kShown + "\""), std::string::npos) << error.substr(0, 200);
    EXPECT_LT(error.size(), 300u) << error.substr(0, 200);
}

INSTANTIATE_TEST_SUITE_P(ContentFiles, LevelValues, ::testing::ValuesIn(kShownValues), testing_support::CaseName());

TEST(ContentFiles, AValueWithALineBreakStaysOneLine) {
    json level = json::parse(kLevel);
    level["arena"]["look"] = "a\nb\"c";
    level["enemies"][0]["shield\nround"] = 1;
    std::string error;
    ASSERT_FALSE(parseLevelFile("f.json", level.dump(), error));
    EXPECT_EQ(error, "f.json: \"arena.look\": is not an arena look: \"a\\nb\\\"c\" (known: \"split\", \"dojo\", \"foundry\")");
    level["arena"].erase("look");
    ASSERT_FALSE(parseLevelFile("f.json", level.dump(), error));
    EXPECT_EQ(error.rfind("f.json: \"enemies[0].shield\\nround\": is not a known key", 0), 0u) << error;

    std::string key(1000, 'K');
    std::string twice = R"({"modes": [{"keyMode": ")" + key + R"(", "nameUI": "C", "maxLevel": 5, "price": 0,
                        "imageMode": "m"}, {"keyMode": ")" + key + R"(", "nameUI": "D", "maxLevel": 5,
                        "price": 0, "imageMode": "m"}]})";
    ASSERT_FALSE(parseModeList("m.json", twice, error));
    EXPECT_EQ(error, "m.json: \"modes[1].keyMode\": repeats \"" + std::string(32, 'K') + "...\"");
}

// A resource folder of one test, set as the root while it lives.
class Folder {
public:
    Folder() : saved_(engine::Resources::root()) {
        std::filesystem::create_directories(folder_.path() / "levels");
        std::filesystem::create_directories(folder_.path() / "Localization");
        engine::Resources::setRoot(folder_.path());
    }
    ~Folder() { engine::Resources::setRoot(saved_); }
    // A file of `size` bytes that takes no room on the disk: reading it would take its size in memory.
    std::filesystem::path sparse(const std::string& name, std::uintmax_t size) const {
        std::filesystem::path path = folder_.path() / name;
        std::ofstream(path) << "{";
        std::filesystem::resize_file(path, size);
        return path;
    }

private:
    std::filesystem::path saved_;
    testing_support::TempFolder folder_;
};

TEST(ContentFiles, AFileLargerThanAResourceIsRefusedUnread) {
    testing_support::QuietLog quiet;
    Folder folder;
    const std::uintmax_t over = engine::Resources::kMaxTextBytes + 1;
    const std::string tooLarge = "is " + std::to_string(over) + " bytes, more than the " +
                                 std::to_string(engine::Resources::kMaxTextBytes) + " a resource may hold";

    std::filesystem::path level = folder.sparse("levels/Classic_1.json", over);
    std::string error;
    EXPECT_FALSE(loadLevelFile("Classic_1", error));
    EXPECT_EQ(error, level.string() + ": the level file " + tooLarge);

    std::filesystem::path modes = folder.sparse("levels/modes.json", 64 * engine::Resources::kMaxTextBytes);
    EXPECT_FALSE(loadModeList(error));
    EXPECT_EQ(error, modes.string() + ": the mode list is " + std::to_string(64 * engine::Resources::kMaxTextBytes) +
                         " bytes, more than the " + std::to_string(engine::Resources::kMaxTextBytes) +
                         " a resource may hold");

    folder.sparse("Localization/Big.txt", over);
    std::string why;
    EXPECT_FALSE(engine::Resources::loadText("Localization/Big", ".txt", why));
    EXPECT_EQ(why, tooLarge);
    EXPECT_EQ(engine::Log::lines().size(), 0u) << "the loaders say it in their own line";

    // A file of exactly the limit is read.
    folder.sparse("levels/Classic_2.json", engine::Resources::kMaxTextBytes);
    EXPECT_FALSE(loadLevelFile("Classic_2", error));
    EXPECT_NE(error.find("is not valid JSON"), std::string::npos) << error;
}

}  // namespace
