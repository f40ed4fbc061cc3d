// The play options on the command line: parsed, stored for the run as if chosen in the
// options (so a later run without them keeps them), and shown in the report's settings.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/RunReport.h"
#include "settings/PlayOptions.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

using PlayOptions::SlowMotion;

// Puts a program name and --headless in front of the case's own arguments and hands them to
// parseOptions the way main would get them. The pointers in argv point into the strings of args,
// so they are taken after the insert, which may move those strings, and args must outlive the
// call.
int parse(std::vector<std::string> extra, Options& options) {
    std::vector<std::string> args = {"splitfall", "--headless"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

// An empty optional means the option was not given, which is different from false:
// --reduce-motion=off expects a set false, while no argument at all expects nothing set. In rows
// with parses false the three optionals are not looked at.
struct ParseCase {
    std::vector<std::string> args;
    bool parses;
    std::optional<SlowMotion> slowMotion;
    std::optional<bool> reduceMotion;
    std::optional<bool> colourBlind;
};

TEST(PlayOptionsOnTheCommandLine, AreParsed) {
    testing_support::QuietLog quiet;
    const ParseCase cases[] = {
        {{}, true, std::nullopt, std::nullopt, std::nullopt},
        {{"--slow-motion", "every-hit"}, true, SlowMotion::EveryHit, std::nullopt, std::nullopt},
        {{"--slow-motion", "kills-only"}, true, SlowMotion::KillsOnly, std::nullopt, std::nullopt},
        {{"--slow-motion=off"}, true, SlowMotion::Off, std::nullopt, std::nullopt},
        {{"--reduce-motion"}, true, std::nullopt, true, std::nullopt},
        {{"--reduce-motion=off"}, true, std::nullopt, false, std::nullopt},
        {{"--colour-blind"}, true, std::nullopt, std::nullopt, true},
        {{"--colour-blind=off", "--reduce-motion=on"}, true, std::nullopt, true, false},
        {{"--slow-motion", "sometimes"}, false, std::nullopt, std::nullopt, std::nullopt},
        {{"--slow-motion"}, false, std::nullopt, std::nullopt, std::nullopt},
        {{"--reduce-motion=maybe"}, false, std::nullopt, std::nullopt, std::nullopt},
        {{"--colour-blind=yes"}, false, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const ParseCase& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        // Names the failing row by its arguments, since the checks below share the same lines for
        // the whole table.
        SCOPED_TRACE(line);
        Options options;
        int code = parse(c.args, options);
        // parseOptions answers -1 when the arguments were accepted and the run may go on. Another
        // value means it refused them, and what it left in options is then not checked.
        if (!c.parses) {
            EXPECT_NE(code, -1);
            continue;
        }
        // An assert here ends the whole test, so the rows after a wrongly refused one are not
        // tried.
        ASSERT_EQ(code, -1);
        EXPECT_EQ(options.slowMotion, c.slowMotion);
        EXPECT_EQ(options.reduceMotion, c.reduceMotion);
        EXPECT_EQ(options.colourBlind, c.colourBlind);
    }
}

TEST(PlayOptionsOnTheCommandLine, AreStoredAndReported) {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder data;
    Options options;
    options.headless = true;
    options.dataDir = data.path().string();
    options.scene = "Options";
    options.slowMotion = SlowMotion::KillsOnly;
    options.reduceMotion = true;
    options.colourBlind = true;
    {
        // The inner block destroys this session before the second one opens the same data folder,
        // so the later values come from what the first run stored.
        GameSession session(options, true, nullptr);
        ASSERT_TRUE(session.ok());
        ASSERT_TRUE(session.frame());
        nlohmann::json settings = buildReport(session.engine(), 1)["settings"];
        EXPECT_EQ(settings["slowMotion"], "killsOnly");
        EXPECT_EQ(settings["reduceMotion"], true);
        EXPECT_EQ(settings["palette"], "colourBlind");
        // No option sets the scale, so 100 is what a fresh data folder reports.
        EXPECT_EQ(settings["uiScale"], 100);
    }
    // Slow motion and palette stay unset here and must come from the store. Reduce motion is given
    // as false, which must win over the stored true.
    Options later;
    later.headless = true;
    later.dataDir = options.dataDir;
    later.scene = "Options";
    later.reduceMotion = false;
    GameSession session(later, true, nullptr);
    ASSERT_TRUE(session.ok());
    // Read without running a frame: the session's construction alone has to load the stored
    // choices and apply the given ones.
    EXPECT_EQ(PlayOptions::slowMotion(), SlowMotion::KillsOnly) << "kept from the run before";
    EXPECT_TRUE(PlayOptions::colourBlindPalette());
    EXPECT_FALSE(PlayOptions::reduceMotion()) << "turned off on this run's command line";
}

}  // namespace
