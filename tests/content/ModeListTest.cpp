// The mode list: the shipped list reads with its chain of modes, and a wrong list is refused
// naming the file and the field.
#include "content/ModeList.h"

#include <gtest/gtest.h>

#include "tests/support/CaseName.h"

namespace {

// Reads the real list through loadModeList, so a change to the first shipped entry's key or level
// count has to be matched here.
TEST(ModeList, TheShippedListStartsWithClassicOfFifteenLevels) {
    std::string error;
    auto modes = loadModeList(error);
    // Stops before the list is dereferenced, and prints the loader's own message as the reason.
    ASSERT_TRUE(modes) << error;
    ASSERT_FALSE(modes->empty());
    const MODEINFO& classic = modes->front();
    EXPECT_EQ(classic.keyMode, "Classic");
    EXPECT_EQ(classic.maxLevel, 15);
    EXPECT_EQ(classic.indexMode, 0);
}

TEST(ModeList, EachModeNamesTheNextAndTheLastKeepsItsOwn) {
    std::string error;
    auto modes = parseModeList("m.json", R"({"modes": [
        {"keyMode": "Classic", "nameUI": "Classic", "maxLevel": 5, "price": 0, "imageMode": "modes/A", "keyNext": "X"},
        {"keyMode": "Hard", "nameUI": "Hard", "maxLevel": 15, "price": 500, "imageMode": "modes/B"},
        {"keyMode": "Last", "nameUI": "Last", "maxLevel": 1, "price": 9, "imageMode": "modes/C",
         "keyNext": "Classic"}]})",
                               error);
    ASSERT_TRUE(modes) << error;
    ASSERT_EQ(modes->size(), 3u);
    // The following entry's key wins over what the file says: the first entry's "X" becomes
    // "Hard", and the second, which names no next mode, gets "Last".
    EXPECT_EQ((*modes)[0].keyNext, "Hard");
    EXPECT_EQ((*modes)[1].keyNext, "Last");
    // No entry follows the last one, so the value written in the file stays.
    EXPECT_EQ((*modes)[2].keyNext, "Classic");
    EXPECT_EQ((*modes)[1].price, 500);
    // The index is the entry's position counted from zero, not a field of the file.
    EXPECT_EQ((*modes)[2].indexMode, 2);
}

// One broken entry and the message it must cause. Each entry has a single fault and is otherwise
// valid, so no other complaint can come first.
struct ModeFault {
    const char* name;
    const char* entry;  // the one entry of the list
    // The field and its fault without the file name, which the test checks apart.
    const char* fault;
};

const ModeFault kFaults[] = {
    {"MissingKey", R"({"nameUI": "C", "maxLevel": 5, "price": 0, "imageMode": "m"})",
     "\"modes[0].keyMode\": is missing"},
    {"KeyWithSpace", R"({"keyMode": "Clas sic", "nameUI": "C", "maxLevel": 5, "price": 0, "imageMode": "m"})",
     "\"modes[0].keyMode\": must be letters and digits"},
    {"NoLevels", R"({"keyMode": "C", "nameUI": "C", "maxLevel": 0, "price": 0, "imageMode": "m"})",
     "\"modes[0].maxLevel\": must be a whole number from 1 to 15"},
    {"PriceAsText", R"({"keyMode": "C", "nameUI": "C", "maxLevel": 5, "price": "free", "imageMode": "m"})",
     "\"modes[0].price\": must be a whole number"},
    {"EmptyName", R"({"keyMode": "C", "nameUI": "", "maxLevel": 5, "price": 0, "imageMode": "m"})",
     "\"modes[0].nameUI\": must not be empty"},
    {"ImageOutside", R"({"keyMode": "C", "nameUI": "C", "maxLevel": 5, "price": 0, "imageMode": "../x"})",
     "\"modes[0].imageMode\": must be a resource name"},
    {"UnknownKey", R"({"keyMode": "C", "nameUI": "C", "maxLevel": 5, "price": 0, "imageMode": "m", "colour": 1})",
     "\"modes[0].colour\": is not a known key"},
};

struct ModeListFaults : ::testing::TestWithParam<ModeFault> {};

TEST_P(ModeListFaults, NameTheFileAndTheField) {
    std::string error;
    // Wraps the entry into a whole list of one, which is why every expected fault names modes[0].
    std::string text = std::string(R"({"modes": [)") + GetParam().entry + "]}";
    EXPECT_FALSE(parseModeList("m.json", text, error));
    // With a start position of 0, rfind can match only at the very beginning, so this tests for a
    // prefix.
    EXPECT_EQ(error.rfind("m.json: ", 0), 0u) << error;
    // Searched for as a part, so the message may say more after the fault, such as the value it
    // found.
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ModeListFaults, ::testing::ValuesIn(kFaults), testing_support::CaseName());

TEST(ModeList, ARepeatedKeyAndAnEmptyListAreFaults) {
    std::string error;
    // The names differ and only the key repeats, so the fault must come from keyMode.
    const char* twice = R"({"modes": [{"keyMode": "C", "nameUI": "C", "maxLevel": 5, "price": 0, "imageMode": "m"},
                                      {"keyMode": "C", "nameUI": "D", "maxLevel": 5, "price": 0, "imageMode": "m"}]})";
    EXPECT_FALSE(parseModeList("m.json", twice, error));
    // The index is that of the second entry, the one that repeats, not of the first holder of the
    // key.
    EXPECT_EQ(error, "m.json: \"modes[1].keyMode\": repeats \"C\"");
    EXPECT_FALSE(parseModeList("m.json", R"({"modes": []})", error));
    // The same error string is passed again, and the exact match shows that the new message
    // replaces the old one instead of being added to it.
    EXPECT_EQ(error, "m.json: \"modes\": must hold from 1 to 64 entries, not 0");
}

}  // namespace
