/*
 * Checks the starting values of RAMMode's static fields and its lookup of modes by key.
 * CreateClould hands over the mode list, then _MODEINFO searches it and keeps its result in
 * CURMODEINFO, which is what a later miss returns. The fields are shared by the whole process, so
 * the starting values hold here only if earlier tests have put back what they changed.
 */
#include <gtest/gtest.h>

#include "frame/RAMMode.h"
#include "tests/support/SavedStatics.h"

namespace {

// RAMMode is never reset in the game; each test puts back what it found.
class RAMModeTest : public ::testing::Test {
protected:
    testing_support::SavedStatics statics;
};

MODEINFO mode(std::string key, int index, std::string nameUI = "") {
    MODEINFO info;
    info.keyMode = std::move(key);
    info.nameUI = std::move(nameUI);
    info.indexMode = index;
    return info;
}

}  // namespace

// A fight scene opened without the menu plays level "1" of "Classic" as a replay.
TEST_F(RAMModeTest, StartsOnLevelOneOfClassic) {
    EXPECT_EQ(RAMMode::nameMode, "Classic");
    EXPECT_EQ(RAMMode::nameLevel, "1");
    EXPECT_EQ(RAMMode::nameUI, "Classic");
    EXPECT_EQ(RAMMode::keyModeNext, "");
    EXPECT_EQ(RAMMode::maxlevel, 0);
    EXPECT_TRUE(RAMMode::replay);
    EXPECT_FALSE(RAMMode::replayLevel);
    EXPECT_TRUE(RAMMode::MODEINFOS.empty());
    EXPECT_FALSE(RAMMode::CURMODEINFO.has_value());
}

TEST_F(RAMModeTest, LookupFindsTheFirstExactMatchAndRemembersIt) {
    EXPECT_FALSE(RAMMode::_MODEINFO("Classic").has_value()) << "nothing before the mode list hands over";
    RAMMode::CreateClould({mode("Classic", 0), mode("Hard", 1, "first"), mode("Hard", 2, "second")});
    // This miss has to come before the first hit: with no earlier result it gives nothing, while
    // after a hit it would give that one.
    EXPECT_FALSE(RAMMode::_MODEINFO("classic").has_value()) << "keys are case-sensitive";

    auto hard = RAMMode::_MODEINFO("Hard");
    ASSERT_TRUE(hard.has_value());
    EXPECT_EQ(hard->nameUI, "first");
    EXPECT_EQ(RAMMode::CURMODEINFO->indexMode, 1);

    auto unknown = RAMMode::_MODEINFO("Missing");
    ASSERT_TRUE(unknown.has_value()) << "an unknown key gives the previous result";
    EXPECT_EQ(unknown->keyMode, "Hard");
    EXPECT_EQ(RAMMode::_MODEINFO("Classic")->indexMode, 0);
}
