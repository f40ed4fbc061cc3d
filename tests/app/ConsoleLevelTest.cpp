// A run's standard error holds its warnings and errors; --verbose adds the info lines. The
// report's log is the same either way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

struct Console {
    std::string stderrText;
    nlohmann::json log;
};

// The main menu for 120 frames headless (it loads both language tables' texts and warns
// about nothing), with a key a table lacks to have one warning.
Console runMenu(const testing_support::TempFolder& folder, const std::string& extra) {
    const std::string dir = folder.path().string();
    std::ofstream(folder / "input.json") << R"([{"frame": 5, "click": "btnNoSuchButton"}])";
    std::string command = std::string("'") + SPLITFALL_BINARY + "' --headless --frames 120 --data-dir '" + dir +
                          "' --input '" + dir + "/input.json' --report '" + dir + "/report.json' " + extra +
                          " >/dev/null 2>'" + dir + "/stderr.txt'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    Console out;
    std::ifstream err(folder / "stderr.txt");
    out.stderrText.assign(std::istreambuf_iterator<char>(err), {});
    std::ifstream report(folder / "report.json");
    out.log = nlohmann::json::parse(report, nullptr, false).value("log", nlohmann::json());
    return out;
}

int linesStarting(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    int n = 0;
    for (std::string line; std::getline(lines, line);) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

TEST(ConsoleLevel, WarningsByDefaultEverythingWithVerboseAndTheSameReportLog) {
    testing_support::TempFolder quietFolder;
    testing_support::TempFolder verboseFolder;
    Console quiet = runMenu(quietFolder, "");
    Console verbose = runMenu(verboseFolder, "--verbose");

    EXPECT_EQ(linesStarting(quiet.stderrText, "[info]"), 0) << quiet.stderrText;
    EXPECT_EQ(linesStarting(quiet.stderrText, "[warning]"), 1) << quiet.stderrText;
    EXPECT_NE(quiet.stderrText.find("Click on 'btnNoSuchButton' in frame 5 did nothing"), std::string::npos);

    EXPECT_GT(linesStarting(verbose.stderrText, "[info] [Localize]"), 10) << verbose.stderrText;
    EXPECT_EQ(linesStarting(verbose.stderrText, "[warning]"), 1);

    ASSERT_TRUE(quiet.log.is_array());
    EXPECT_EQ(quiet.log.size(), 1u) << quiet.log.dump();
    EXPECT_EQ(quiet.log, verbose.log);
}

}  // namespace
