// The end screen's three faces: a won level (win title, next level, mission rows), a lost
// level (loss title, no next level, the mission rows shown calmly) and an endless run (the
// endless result instead of the level's rows). The fight's controls are hidden by each.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/modes/MatchFixture.h"
#include "tests/support/CaseName.h"

using match_test::MatchFixture;

namespace {

struct FaceCase {
    const char* name;
    void (*end)(EndGameScript&);
    std::map<std::string, bool> shown;
};

class EndScreenFace : public MatchFixture, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(EndScreenFace, ShowsItsPartsAndHidesTheFightControls) {
    openStage();
    screen().GUIPlay->setActive(true);
    screen().btnPause->setActive(true);
    EndGameScript& end = *gui().endGameScript;
    end.gameObject().setActive(true);
    GetParam().end(end);
    EXPECT_FALSE(shown("GUIPlay"));
    EXPECT_FALSE(shown("btnPause"));
    for (const auto& [name, expected] : GetParam().shown) EXPECT_EQ(shown(name.c_str()), expected) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndScreenFace,
    ::testing::Values(
        FaceCase{"Won",
                 [](EndGameScript& e) { e.onWin(); },
                 {{"titleWin", true}, {"titleLose", false}, {"btnNextLevel", true}, {"endgameNormal", true},
                  {"endLessModeGo", false}, {"mes1", true}, {"mes2", true}, {"mes3", true}}},
        FaceCase{"Lost",
                 [](EndGameScript& e) { e._onLose(false); },
                 {{"titleWin", false}, {"titleLose", true}, {"btnNextLevel", false}, {"endgameNormal", true},
                  {"endLessModeGo", false}, {"mes1", true}, {"mes2", true}, {"mes3", true}}},
        FaceCase{"Endless",
                 [](EndGameScript& e) { e._onLose(true); },
                 {{"endgameNormal", false}, {"endLessModeGo", true}}}),
    testing_support::CaseName{});

}  // namespace
