// The balance table's arithmetic: medians and rates, a level's row from its runs (failed and
// undecided runs, missions that only a win earns), the runs' seeds, the choice of levels and
// the Markdown file's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/BalanceFiles.h"
#include "app/BalancePlan.h"
#include "app/BalanceTable.h"
#include "tests/support/CaseName.h"

namespace {

// `expected` is optional because the median of no values is no value at all, which differs from a
// median of zero.
struct MedianCase {
    const char* name;
    std::vector<double> values;
    std::optional<double> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `MedianCase`. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const MedianCase& c, std::ostream* out) { *out << c.name; }

struct Median : ::testing::TestWithParam<MedianCase> {};

TEST_P(Median, IsTheMiddleOfTheSortedValues) { EXPECT_EQ(median(GetParam().values), GetParam().expected); }

// Each list tells sorting apart from taking the middle as given: {9, 1, 5} has 1 in the middle
// until sorted, then 5. {10, 1, 4, 2} sorts to 1, 2, 4, 10 and gives (2 + 4) / 2 = 3. Duplicates
// count separately: {7, 7, 1, 7} gives 7, where dropping repeats would leave 1 and 7 and give 4.
INSTANTIATE_TEST_SUITE_P(Values, Median,
                         ::testing::Values(MedianCase{"Empty", {}, std::nullopt}, MedianCase{"One", {4.5}, 4.5},
                                           MedianCase{"OddUnsorted", {9, 1, 5}, 5.0},
                                           MedianCase{"EvenTakesTheMeanOfTheMiddleTwo", {10, 1, 4, 2}, 3.0},
                                           MedianCase{"Repeated", {7, 7, 1, 7}, 7.0},
                                           MedianCase{"Negative", {-3, -1, -2}, -2.0}),
                         testing_support::CaseName{});

TEST(Rate, IsTheShareAndZeroOfNothing) {
    EXPECT_DOUBLE_EQ(rate(3, 4), 0.75);
    EXPECT_DOUBLE_EQ(rate(0, 5), 0.0);
    EXPECT_DOUBLE_EQ(rate(5, 5), 1.0);
    // A plain floating-point 0 / 0 would be NaN, so an empty total has to be handled before
    // dividing.
    EXPECT_DOUBLE_EQ(rate(0, 0), 0.0);
}

// Builds a run that completed: `failure` and `exitCode` keep their defaults, and an empty
// `outcome` means undecided. The level is fixed, whatever row the run is later put in.
BalanceRun run(int index, const char* outcome, double time, int health, std::array<bool, 3> met, int coins) {
    BalanceRun r;
    r.level = "Classic_1";
    r.index = index;
    r.outcome = outcome;
    // An undecided run gets no fight time, so it stays out of that median. A 0 counted for run 4
    // below would turn 16 into 12.
    if (r.outcome != "") r.fightTime = time;
    r.healthLeft = health;
    const char* kinds[] = {"KILL_ALL", "DO_NOT_USE_BOOSTER", "COMPLETE_IN"};
    for (int i = 0; i < 3; ++i) r.missions[static_cast<std::size_t>(i)] = {kinds[i], i == 2 ? 20.0 : 0.0, met[static_cast<std::size_t>(i)]};
    r.coinsEarned = coins;
    return r;
}

// Builds a run whose child failed. Outcome, missions and camera stay at their defaults; the
// `failure` text is what the Markdown table quotes.
BalanceRun failed(int index, int code) {
    BalanceRun r;
    r.level = "Classic_1";
    r.index = index;
    r.failure = "exit " + std::to_string(code);
    r.exitCode = code;
    return r;
}

// Three wins, a loss whose "no booster" mission was judged met, an undecided run and a crash.
TEST(Tabulate, SumsUpALevelsRuns) {
    std::vector<BalanceRun> runs{run(0, "win", 12.0, 80, {true, true, true}, 30),
                                 run(1, "lose", 30.0, 0, {false, true, false}, 10),
                                 run(2, "win", 8.0, 40, {true, true, false}, 30),
                                 failed(3, 139),
                                 run(4, "", 0.0, 55, {false, true, false}, 0),
                                 run(5, "win", 20.0, 60, {true, false, true}, 60)};
    BalanceRow row = tabulate("Classic_1", runs);
    EXPECT_EQ(row.level, "Classic_1");
    EXPECT_EQ(row.runs, 6);
    EXPECT_EQ(row.completed, 5);
    EXPECT_EQ(row.failed, 1);
    EXPECT_EQ(row.wins, 3);
    EXPECT_EQ(row.losses, 1);
    EXPECT_EQ(row.undecided, 1);
    // The rate divides by the 5 completed runs, not by all 6, so a crash does not count as a loss.
    EXPECT_DOUBLE_EQ(row.winRate, 3.0 / 5.0);
    // With four decided runs the median is the mean of the middle two, (12 + 20) / 2.
    EXPECT_EQ(row.medianFightTime, 16.0) << "over the decided runs: 8, 12, 20, 30";
    // The wins left 40, 60 and 80. Taking in the loss's 0 and the undecided run's 55 would give
    // 55.
    EXPECT_EQ(row.medianHealthLeft, 60.0) << "over the won runs only";
    EXPECT_EQ(row.medianCoinsEarned, 30.0) << "over the completed runs: 0, 10, 30, 30, 60";
    EXPECT_EQ(row.missions[0].met, 3);
    // Four runs have this mission marked met (0, 1, 2 and 4), but only 0 and 2 were won.
    EXPECT_EQ(row.missions[1].met, 2) << "a loss or an undecided run earns no star";
    EXPECT_EQ(row.missions[2].met, 2);
    EXPECT_DOUBLE_EQ(row.missions[1].rate, 2.0 / 5.0);
    EXPECT_EQ(row.missions[2].kind, "COMPLETE_IN");
    EXPECT_DOUBLE_EQ(row.missions[2].threshold, 20.0);
    ASSERT_EQ(row.results.size(), 6u);
    // Failed runs stay in `results` at their place, though they are left out of the medians.
    EXPECT_EQ(row.results[3].exitCode, 139);
}

TEST(Tabulate, ALevelWhoseRunsAllFailedHasNoMedians) {
    BalanceRow row = tabulate("Dojo_1", {failed(0, 2), failed(1, 2)});
    EXPECT_EQ(row.failed, 2);
    EXPECT_EQ(row.completed, 0);
    EXPECT_DOUBLE_EQ(row.winRate, 0.0);
    EXPECT_FALSE(row.medianFightTime);
    EXPECT_FALSE(row.medianHealthLeft);
    EXPECT_FALSE(row.medianCoinsEarned);
    // Mission kinds come from the runs, and failed runs carry none, so the entry exists but is
    // blank.
    EXPECT_EQ(row.missions[0].kind, "");
    EXPECT_NE(balanceMarkdown({1, 2, 100, {row}}).find("run 0: exit 2, run 1: exit 2"), std::string::npos);
}

// The camera's figures: read from a run's report (zeros without them), summed over a level's
// completed runs with the largest share kept, and over every level in the table's last line.
TEST(Tabulate, CarriesTheCamerasFigures) {
    BalanceRun read;
    nlohmann::json report{{"outcome", "win"},
                          {"coins", 310},
                          {"missions", nlohmann::json::array({{{"kind", "KILL_ALL"}}, {{"kind", "KILL_ALL"}},
                                                              {{"kind", "KILL_ALL"}}})},
                          {"camera",
                           {{"position", {0, 0}}, {"size", 11}, {"framedFrames", 300}, {"safeAreaMisses", 3},
                            {"wallMisses", 30}, {"beyondWalls", 0.12}}}};
    ASSERT_TRUE(readBalanceReport(report, 300, read));
    EXPECT_EQ(read.camera.frames, 300);
    EXPECT_EQ(read.camera.safeAreaMisses, 3);
    EXPECT_EQ(read.camera.wallMisses, 30);
    EXPECT_DOUBLE_EQ(read.camera.beyondWalls, 0.12);
    // Replaces the whole camera object, so the counts are gone; the report must still be accepted.
    report["camera"] = {{"position", {0, 0}}, {"size", 11}};
    BalanceRun bare;
    ASSERT_TRUE(readBalanceReport(report, 300, bare));
    EXPECT_EQ(bare.camera.frames, 0);

    BalanceRun other = run(1, "lose", 5.0, 0, {false, false, false}, 0);
    other.camera = {100, 7, 0, 0.04};
    BalanceRun crashed = failed(2, 139);
    // Figures this large would show up at once in the sums and the maximum if a failed run were
    // counted.
    crashed.camera = {1000, 1000, 1000, 0.9};
    BalanceRow row = tabulate("Classic_1", {read, other, crashed});
    // 300 + 100 frames and 3 + 7 misses are summed, while `beyondWalls` keeps the larger of 0.12
    // and 0.04.
    EXPECT_EQ(row.camera.frames, 400);
    EXPECT_EQ(row.camera.safeAreaMisses, 10);
    EXPECT_EQ(row.camera.wallMisses, 30);
    EXPECT_DOUBLE_EQ(row.camera.beyondWalls, 0.12);
    std::string table = balanceMarkdown({1, 3, 100, {row, tabulate("Dojo_1", {other})}});
    // The row's share is 10 misses in 400 frames.
    EXPECT_NE(table.find("| 2.50 % | 12.0 % |"), std::string::npos) << table;
    // The last line adds up the counts of both rows before dividing: (10 + 7) / (400 + 100) = 3.40
    // %. Averaging the rows' own 2.50 % and 7.00 % would give 4.75 %.
    EXPECT_NE(table.find("outside the safe area in 3.40 % of 500 framed frames; at most 12.0 % of the view"),
              std::string::npos)
        << table;
    EXPECT_EQ(balanceJson({1, 3, 100, {row}})["camera"]["safeAreaMisses"], 10);
}

TEST(RunSeeds, DependOnTheSeedTheLevelAndTheRunButNotOnTheOtherLevels) {
    std::vector<BalanceJob> both = planJobs({"Classic_1", "Dojo_1"}, 3, 7);
    std::vector<BalanceJob> alone = planJobs({"Dojo_1"}, 3, 7);
    ASSERT_EQ(both.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        // Jobs are laid out level by level, so Dojo_1's three runs start at position 3 when
        // Classic_1 comes first.
        EXPECT_EQ(both[static_cast<std::size_t>(3 + i)].seed, alone[static_cast<std::size_t>(i)].seed);
        EXPECT_EQ(alone[static_cast<std::size_t>(i)].index, i);
    }
    std::vector<std::uint32_t> seeds;
    for (const BalanceJob& job : both) seeds.push_back(job.seed);
    for (const BalanceJob& job : planJobs({"Classic_1", "Dojo_1"}, 3, 8)) seeds.push_back(job.seed);
    // Sorting puts equal seeds side by side, so `adjacent_find` reaching the end proves all 12
    // distinct.
    std::sort(seeds.begin(), seeds.end());
    EXPECT_EQ(std::adjacent_find(seeds.begin(), seeds.end()), seeds.end()) << "every level, run and seed its own";
}

TEST(PlayOrder, TakesEachLevelsNthRunInTurnAndEveryJobOnce) {
    // Positions refer to a level-by-level job list: with 3 levels of 2 runs, 0, 2 and 4 are the
    // first runs and 1, 3 and 5 the second.
    EXPECT_EQ(playOrder(3, 2), (std::vector<std::size_t>{0, 2, 4, 1, 3, 5}));
    EXPECT_EQ(playOrder(1, 3), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_TRUE(playOrder(0, 5).empty());
}

TEST(ChooseLevels, KeepsModeOrderAndRefusesAnUnknownName) {
    std::vector<MODEINFO> modes(2);
    modes[0].keyMode = "Classic";
    modes[0].maxLevel = 2;
    modes[1].keyMode = "Dojo";
    modes[1].maxLevel = 1;
    std::vector<std::string> all = modeLevels(modes);
    EXPECT_EQ(all, (std::vector<std::string>{"Classic_1", "Classic_2", "Dojo_1"}));
    std::string error;
    // An empty request means every level.
    EXPECT_EQ(chooseLevels(all, {}, error), all);
    // The request is in reverse, yet the result follows the order of `all`.
    EXPECT_EQ(chooseLevels(all, {"Dojo_1", "Classic_1"}, error), (std::vector<std::string>{"Classic_1", "Dojo_1"}));
    // One unknown name refuses the whole request, even beside a valid one; the error names it and
    // lists the levels there are.
    EXPECT_FALSE(chooseLevels(all, {"Classic_1", "Classic_9"}, error));
    EXPECT_NE(error.find("'Classic_9'"), std::string::npos) << error;
    EXPECT_NE(error.find("Classic_1, Classic_2, Dojo_1"), std::string::npos) << error;
}

TEST(MarkdownPath, ReplacesTheExtension) {
    EXPECT_EQ(markdownPath("out/balance.json"), "out/balance.md");
    // A name without an extension has nothing to replace, so .md is appended.
    EXPECT_EQ(markdownPath("table"), "table.md");
}

}  // namespace
