// Who has won a two-player match after the rounds played so far: a majority of the rounds it
// is the best of, draws counting for nobody; and the stored choice of rounds.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"
#include "modes/RoundSeries.h"
#include "tests/modes/MatchFixture.h"
#include "tests/support/CaseName.h"

namespace {

struct SeriesCase {
    const char* name;
    int bestOf;
    std::vector<int> winners;  // each round's: 1, 2, or 0 for a draw
    int winner;
};

struct RoundSeriesWinner : ::testing::TestWithParam<SeriesCase> {};

TEST_P(RoundSeriesWinner, TakesAMajorityOfTheRounds) {
    const SeriesCase& c = GetParam();
    RoundSeries series;
    series.restart(c.bestOf);
    for (int w : c.winners) series.record({w, w == 0 ? RoundEnd::Draw : RoundEnd::Knockout, 10.0f});
    EXPECT_EQ(series.winner(), c.winner);
    EXPECT_EQ(series.decided(), c.winner != 0);
    EXPECT_EQ(series.roundInPlay(), static_cast<int>(c.winners.size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundSeriesWinner,
    ::testing::Values(SeriesCase{"OneRoundBeforeItsEnd", 1, {}, 0}, SeriesCase{"OneRoundWon", 1, {2}, 2},
                      SeriesCase{"BestOfThreeOneAll", 3, {1, 2}, 0}, SeriesCase{"BestOfThreeTwoNil", 3, {1, 1}, 1},
                      SeriesCase{"BestOfThreeDrawsCountForNobody", 3, {0, 2, 0, 0, 1}, 0},
                      SeriesCase{"BestOfThreeAfterADraw", 3, {2, 0, 1, 2}, 2}),
    testing_support::CaseName{});

TEST(RoundSeriesChoice, StoresOneOrThreeAndReadsAnythingElseAsOne) {
    match_test::MemoryStore store;
    EXPECT_EQ(RoundSeries::storedBestOf(), 1) << "nothing stored: one round";
    RoundSeries::storeBestOf(3);
    EXPECT_EQ(RoundSeries::storedBestOf(), 3);
    engine::PlayerPrefs::SetInt(StoredKeys::ROUNDS, 5);
    EXPECT_EQ(RoundSeries::storedBestOf(), 1);
    RoundSeries::storeBestOf(7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::ROUNDS), 1);
}

}  // namespace
