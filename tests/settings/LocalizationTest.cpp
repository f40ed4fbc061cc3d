/*
 * Writes small language tables to a temporary folder and checks how they are split into lines,
 * loaded, looked up and changed, and how a locale picks the table to load. A table's text goes
 * through parseLocalizationLine into Localization1::dictionary, which Get and Set then work on;
 * Languages decides which table that is. The dictionary, the chosen language and the flag that a
 * choice was made are static, so the tests that change them hold a SavedStatics and set the flag
 * themselves where it matters. Many results are read from the log, which shows whether a load or a
 * choice happened once or again. The last test leaves the temporary folder aside and reads the
 * game's own tables.
 */
#include "settings/Localization1.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "settings/Languages.h"
#include "settings/LocalizationLine.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Log;

// Counts the lines that contain the fragment, not how often it occurs: each comparison adds 0 or
// 1.
int countLines(std::string_view fragment) {
    int count = 0;
    for (const engine::LogLine& line : Log::lines()) count += line.text.find(fragment) != std::string::npos;
    return count;
}

// A resource folder of its own with one language file, "Test", holding `text`.
class LanguageFile : public ::testing::Test {
protected:
    // The old root is stored in the initialiser list, before the body replaces it. The path ends
    // in a slash because the language's name is put straight after it, as in
    // "Localization/Klingon".
    LanguageFile() : savedRoot_(engine::Resources::root()) {
        std::filesystem::create_directories(folder_.path() / "Localization");
        engine::Resources::setRoot(folder_.path());
        Localization1::filePath = "Localization/";
    }
    // The body runs before the members are destroyed, so the resource root already points back to
    // its old place when the temporary folder goes.
    ~LanguageFile() override { engine::Resources::setRoot(savedRoot_); }

    // Binary mode keeps line ends exactly as the test wrote them, which the carriage return test
    // depends on. The temporary stream closes at the end of the statement, so the file is complete
    // before anything loads it.
    void write(const std::string& language, const std::string& text) {
        std::ofstream(folder_.path() / "Localization" / (language + ".txt"), std::ios::binary) << text;
    }
    // Goes through setLanguage and not Load, because Load keeps a table that is already loaded.
    void load(const std::string& text) {
        write("Test", text);
        Localization1::setLanguage("Test");
    }

    testing_support::SavedStatics statics_;
    testing_support::QuietLog quiet_;
    testing_support::TempFolder folder_;
    std::filesystem::path savedRoot_;
};

// An entry of nullopt means that the line is ignored, which is different from an entry whose value
// is empty.
struct LineCase {
    const char* name;
    const char* line;
    std::optional<LocalizationEntry> entry;
};
// gtest finds this function through the namespace of LineCase and prints the row's name; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineFormat : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineFormat, SplitsAtTheSeparator) {
    const LineCase& c = GetParam();
    std::optional<LocalizationEntry> entry = parseLocalizationLine(c.line);
    ASSERT_EQ(entry.has_value(), c.entry.has_value());
    // Both sides are known to agree by now, so an ignored line ends here, before either optional
    // is read.
    if (!entry) return;
    EXPECT_EQ(entry->key, c.entry->key);
    EXPECT_EQ(entry->value, c.entry->value);
}

// The separator is an equals sign with a blank on both sides, and the first one ends the key. "K =
// A = K" gives the segments K, A and K; the second K repeats an earlier segment and is dropped,
// leaving the value A. "K = A = A = B" loses its second A in the same way and becomes "A = B".
// Only the blanks of the separator are taken away, so "Complete in  = in " keeps the blank at the
// end of its key.
INSTANTIATE_TEST_SUITE_P(
    Localization, LineFormat,
    ::testing::Values(
        LineCase{"KeyAndText", "K = V", LocalizationEntry{"K", "V"}},
        LineCase{"EqualsWithoutBlanksIsIgnored", "K=V", std::nullopt},
        LineCase{"BlankOnOneSideIsIgnored", "K =V", std::nullopt},
        LineCase{"NoSeparatorIsIgnored", "just words", std::nullopt},
        LineCase{"EmptyLineIsIgnored", "", std::nullopt},
        LineCase{"ThreeSegmentsKeepTheSeparator", "K = A = B", LocalizationEntry{"K", "A = B"}},
        LineCase{"RepeatedKeySegmentIsDropped", "K = A = K", LocalizationEntry{"K", "A"}},
        LineCase{"RepeatedValueSegmentIsDropped", "K = A = A = B", LocalizationEntry{"K", "A = B"}},
        LineCase{"BlanksAroundTheKeyStay", " seconds =  seconds", LocalizationEntry{" seconds", " seconds"}},
        LineCase{"TrailingBlankOfTheKeyStays", "Complete in  = in ", LocalizationEntry{"Complete in ", "in "}},
        LineCase{"EmptyValue", "K = ", LocalizationEntry{"K", ""}},
        LineCase{"BackslashNIsALineBreak", "K = one\\ntwo", LocalizationEntry{"K", "one\ntwo"}},
        LineCase{"LoneBackslashStays", "K = a\\b\\", LocalizationEntry{"K", "a\\b\\"}},
        LineCase{"CarriageReturnStays", "K = V\r", LocalizationEntry{"K", "V\r"}},
        LineCase{"ChineseKey", "伤害 = Damage", LocalizationEntry{"伤害", "Damage"}}),
    testing_support::CaseName{});

TEST_F(LanguageFile, LoadsEveryLineInFileOrder) {
    // Four lines give three entries, as the heading has no separator. In the file "two\\nlines"
    // holds a backslash and an n, which become a line break on loading. The last line counts
    // although no line feed follows it.
    load("# heading without separator\nA = 1\nB = two\\nlines\nlast = no line feed");
    EXPECT_TRUE(Localization1::localizationLoaded);
    EXPECT_EQ(Localization1::Get("A"), "1");
    EXPECT_EQ(Localization1::Get("B"), "two\nlines");
    EXPECT_EQ(Localization1::Get("last"), "no line feed");
    ASSERT_EQ(Localization1::dictionary.size(), 3u);
    EXPECT_EQ(Localization1::dictionary.entries()[2].first, "last");
    EXPECT_EQ(countLines("LoadLocalization Load"), 1);
}

// Lines are split at the line feed alone, so with Windows line ends each value keeps its carriage
// return.
TEST_F(LanguageFile, CarriageReturnLineEndsStayInTheValues) {
    load("A = 1\r\nB = 2\r\n");
    EXPECT_EQ(Localization1::Get("A"), "1\r");
    EXPECT_EQ(Localization1::Get("B"), "2\r");
}

// The second A neither overwrites the first nor stops the load, since B after it is still read.
TEST_F(LanguageFile, TheFirstOfTwoEqualKeysWinsWithOneWarning) {
    load("A = first\nA = second\nB = b");
    EXPECT_EQ(Localization1::Get("A"), "first");
    EXPECT_EQ(Localization1::Get("B"), "b");
    EXPECT_EQ(countLines("[Localization] Identical keys (A) found while loading localization"), 1);
    EXPECT_EQ(Log::lines().back().level, engine::LogLevel::Warning);
}

TEST_F(LanguageFile, AMissingKeyShowsTheKeyWithAWarning) {
    load("A = 1");
    EXPECT_EQ(Localization1::Get("杀死所有的敌人"), "杀死所有的敌人");
    // Stops the test here if nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_EQ(Log::lines().back().level, engine::LogLevel::Warning);
    EXPECT_EQ(Log::lines().back().text, "[Localization] Could not find the key 杀死所有的敌人");
}

// A failed load also drops the table that was there before: A had the value 1 and now comes back
// as its own key. The warning differs from the one for a key missing from a loaded table.
TEST_F(LanguageFile, AMissingFileLeavesTheTableUnloaded) {
    load("A = 1");
    Localization1::setLanguage("Klingon");
    EXPECT_FALSE(Localization1::localizationLoaded);
    EXPECT_TRUE(Localization1::dictionary.entries().empty());
    EXPECT_EQ(countLines("[Localization] Localization not found: Localization/Klingon"), 1);
    EXPECT_EQ(Localization1::Get("A"), "A");
    EXPECT_EQ(Log::lines().back().text, "[Localization] Localization hasn't been loaded yet.");
}

TEST_F(LanguageFile, LoadingAgainKeepsTheLoadedTable) {
    load("A = 1");
    // Changes the file behind the loaded table. Load leaves the table as it is, while setLanguage
    // reads the file again even for the same language.
    write("Test", "A = changed");
    Localization1::Load();
    EXPECT_EQ(Localization1::Get("A"), "1");
    Localization1::setLanguage("Test");
    EXPECT_EQ(Localization1::Get("A"), "changed");
}

TEST_F(LanguageFile, SetAddsOrReplacesInPlace) {
    write("Test", "A = 1\nB = 2");
    // Sets the name directly, since setLanguage would load the table at once and the test wants
    // the first Set to do it. B and A are then replaced at their places 1 and 0, and the new key C
    // goes to the end.
    Localization1::currentLanguage = "Test";
    Localization1::Set("B", "two");  // loads first
    Localization1::Set("C", "3");
    Localization1::Set("A", "one");
    const auto& entries = Localization1::dictionary.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{"A", "one"}));
    EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"B", "two"}));
    EXPECT_EQ(entries[2], (std::pair<std::string, std::string>{"C", "3"}));
}

TEST_F(LanguageFile, GetWithAnObjectChoosesTheDeviceLanguageOnce) {
    write("DefaultLanguage", "A = default");
    write("ChineseSimplified", "A = chinese");
    // Clears the flag because InitFrom does nothing once a language has been chosen, as the en_US
    // call further down shows.
    Languages::isInitLanguages = false;
    Languages::InitFrom(std::string("zh_TW"));
    EXPECT_EQ(Localization1::language(), "ChineseSimplified");
    EXPECT_EQ(countLines("[Languages] Init called."), 1);
    EXPECT_EQ(countLines("[Languages] Language set to: ChineseSimplified"), 1);
    EXPECT_EQ(countLines("[Languages] systemLanguage is: zh_TW"), 1);

    engine::Engine engine;
    engine::GameObject* asker = engine.createObject("asker");
    // The lookup with an object would choose a language if none had been chosen. Here it must keep
    // the one from InitFrom, whatever the machine's own locale is.
    EXPECT_EQ(Localization1::Get(*asker, "A"), "chinese");
    Languages::InitFrom(std::string("en_US"));  // already chosen: no change
    EXPECT_EQ(Localization1::Get(*asker, "A"), "chinese");
    EXPECT_EQ(countLines("[Languages] Init called."), 1);
}

// A refused name leaves the flag unset, so a later choice can still be made. The list of available
// languages holds only the table that exists on disk.
TEST_F(LanguageFile, ChoosingByHandNeedsATable) {
    write("DefaultLanguage", "A = default");
    Languages::isInitLanguages = false;
    EXPECT_FALSE(Languages::choose("Klingon"));
    EXPECT_FALSE(Languages::isInitLanguages);
    EXPECT_TRUE(Languages::choose("DefaultLanguage"));
    EXPECT_TRUE(Languages::isInitLanguages);
    EXPECT_EQ(Localization1::Get("A"), "default");
    EXPECT_EQ(Languages::available(), (std::vector<std::string>{"DefaultLanguage"}));
}

// A locale of nullopt stands for a system that names none, and it leads to the default language.
struct LocaleCase {
    const char* name;
    std::optional<std::string> locale;
    std::string_view language;
};
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class LanguageChoice : public ::testing::TestWithParam<LocaleCase> {};

// Only maps a locale to a table name, so it needs neither files nor the fixture.
TEST_P(LanguageChoice, AnyChineseLocaleChoosesSimplifiedChinese) {
    EXPECT_EQ(Languages::languageFor(GetParam().locale), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageChoice,
    ::testing::Values(LocaleCase{"zh_CN", "zh_CN", Languages::kChineseSimplified},
                      LocaleCase{"zh_TW", "zh_TW", Languages::kChineseSimplified},
                      LocaleCase{"zh", "zh", Languages::kChineseSimplified},
                      LocaleCase{"en_US", "en_US", Languages::kDefaultLanguage},
                      LocaleCase{"none", std::nullopt, Languages::kDefaultLanguage}),
    testing_support::CaseName{});

// The game's own tables load without a repeated key and hold the texts code looks up by name.
TEST(LanguageTables, LoadCleanlyWithTheKeysCodeNames) {
    testing_support::SavedStatics statics;
    testing_support::QuietLog quiet;
    // Blanks at either end belong to the keys, because the parser keeps them: " seconds" and
    // "seconds" would be two different entries.
    const char* named[] = {"杀死所有的敌人", "不要使用任何帮助", "Finish with over ", " % health", "Complete in ", " seconds",
                           "< 无记录 >",     "最高击杀",         "伤害",      "灵敏度: ",    "FilePath",
                           "WIN!",           "LOSE!",            "Player ",   " win !",      "GO!",
                           "player ",        "Completed!",       "3",         "2",           "1"};
    EXPECT_EQ(Languages::available(), (std::vector<std::string>{"ChineseSimplified", "DefaultLanguage"}));
    for (const std::string& language : Languages::available()) {
        // Emptied for each language, so the check of the levels below sees only the lines of this
        // load.
        Log::clear();
        Localization1::setLanguage(language);
        EXPECT_TRUE(Localization1::localizationLoaded) << language;
        // Asks contains and not Get, because Get answers a missing key with the key itself and
        // would add a warning to the log checked next.
        for (const char* key : named) EXPECT_TRUE(Localization1::dictionary.contains(key)) << language << ": " << key;
        // A repeated key is reported as a warning, so a table with one fails here with the text of
        // that line.
        for (const engine::LogLine& line : Log::lines()) {
            EXPECT_EQ(line.level, engine::LogLevel::Info) << language << ": " << line.text;
        }
    }
    // The loop ends with DefaultLanguage, the second in the list, so this lookup reads the English
    // text.
    EXPECT_EQ(Localization1::Get("伤害"), "Damage");
}

}  // namespace
