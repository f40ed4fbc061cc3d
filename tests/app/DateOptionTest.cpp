// --date fixes the run's local date: the engine's date source reads it, and the daily reward
// counts days by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/RunReport.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

// The whole text has to be a date: a trailing space or full-width digits fail it. The two century
// years pin the leap rule, as 2000 divides by 400 and 1900 only by 100.
TEST(DateOption, ReadsWholeCalendarDates) {
    EXPECT_EQ(parseDate("2026-12-23"), (engine::LocalDate{2026, 12, 23}));
    EXPECT_EQ(parseDate("2028-02-29"), (engine::LocalDate{2028, 2, 29})) << "a leap year";
    EXPECT_EQ(parseDate("2000-02-29"), (engine::LocalDate{2000, 2, 29}));
    EXPECT_FALSE(parseDate("1900-02-29")) << "not a leap year";
    EXPECT_FALSE(parseDate("2026-04-31"));
    EXPECT_FALSE(parseDate("2026-12-23 "));
    EXPECT_FALSE(parseDate("２０２６-12-23"));
}

// The options of a headless run in `dir` on `date`.
Options runOn(const std::string& dir, const char* date) {
    // These strings own the characters that argv points into, so the list is complete before any
    // pointer is taken; growing it later could move them.
    std::vector<std::string> args = {"splitfall", "--headless", "--data-dir", dir, "--date", date};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    Options options;
    EXPECT_EQ(parseOptions(static_cast<int>(argv.size()), argv.data(), options), -1);
    return options;
}

// The session is declared last and so is destroyed first, while its data folder and the saved
// statics still exist.
TEST(DateOption, TheRunsDateSourceReadsTheGivenDate) {
    testing_support::SavedStatics statics;
    testing_support::QuietLog quiet;
    testing_support::TempFolder data;
    GameSession session(runOn(data.path().string(), "2027-01-31"), true, nullptr);
    ASSERT_TRUE(session.ok());
    EXPECT_EQ(session.engine().date().today(), (engine::LocalDate{2027, 1, 31}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::DAYLATE), 31) << "the first run counts the given day";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::MONTHLATE), 1);
    EXPECT_EQ(buildReport(session.engine(), 0)["date"], "2027-01-31");
}

// All visits share one data folder, so each new session finds the days the one before stored.
// January 31 to February 1 also crosses a month: the count goes to 2 although the day number falls
// from 31 to 1.
TEST(DateOption, TheMenusDailyRewardCountsTheGivenDays) {
    testing_support::SavedStatics statics;
    testing_support::QuietLog quiet;
    testing_support::TempFolder data;
    auto visit = [&](const char* date) {
        GameSession session(runOn(data.path().string(), date), true, nullptr);
        EXPECT_TRUE(session.ok());
        for (int i = 0; i < 3; ++i) session.frame();
        return buildReport(session.engine(), 3);
    };
    visit("2027-01-31");
    nlohmann::json next = visit("2027-02-01");
    EXPECT_EQ(next["store"]["DAYCOUNT"], 2);
    EXPECT_EQ(next["store"]["MONTHLATE"], 2);
    EXPECT_NE(std::find(next["panels"].begin(), next["panels"].end(), "DailyWindow"), next["panels"].end()) << next["panels"];
    // A repeat visit on the same day must leave the count at 2.
    nlohmann::json same = visit("2027-02-01");
    EXPECT_EQ(same["store"]["DAYCOUNT"], 2);
}

}  // namespace
