// --date fixes the run's local date: the engine's date source reads it, and the daily reward
// counts days by it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(DateOption, ReadsWholeCalendarDates) {
    EXPECT_EQ(parseDate("2026-12-23"), (engine::LocalDate{2026, 12, 23}));
    EXPECT_EQ(parseDate("2028-02-29"), (engine::LocalDate{2028, 2, 29})) << "a leap year";
    EXPECT_EQ(parseDate("2000-02-29"), (engine::LocalDate{2000, 2, 29}));
    EXPECT_FALSE(parseDate("1900-02-29")) << "not a leap year";
    EXPECT_FALSE(parseDate("2026-04-31"));
    EXPECT_FALSE(parseDate("2026-12-23 "));
    EXPECT_FALSE(parseDate("２０２６-12-23"));
}

TEST(DateOption, TheRunsDateSourceReadsTheGivenDate) {
    testing_support::SavedStatics statics;
    testing_support::QuietLog quiet;
    testing_support::TempFolder data;
    std::string dir = data.path().string();
    std::vector<std::string> args = {"splitfall", "--headless", "--data-dir", dir, "--date", "2027-01-31"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    Options options;
    ASSERT_EQ(parseOptions(static_cast<int>(argv.size()), argv.data(), options), -1);
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    EXPECT_EQ(session.engine().date().today(), (engine::LocalDate{2027, 1, 31}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::DAYLATE), 31) << "the first run counts the given day";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::MONTHLATE), 1);
}

}  // namespace
