// What the services and the options ask of a running fight reaches the match controller as
// events: the revive offer's ad brings the player back, a joystick side chosen in the options
// is applied at once.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/BadLogic.h"
#include "frame/StoredKeys.h"
#include "services/RellumAds.h"
#include "settings/OptionManager.h"
#include "tests/modes/MatchFixture.h"

using match_test::MatchFixture;

namespace {

struct MatchRequests : MatchFixture {
    MatchRequests() { openStage(); }
};

TEST_F(MatchRequests, TheReviveAdBringsThePlayerBack) {
    auto* ads = engine.createObject("RellumAds")->addComponent<RellumAds>();
    engine.frame();
    BadLogic::lose = true;
    BadLogic::pause = true;
    ads->ShowAd("");
    EXPECT_TRUE(BadLogic::lose) << "only when asked to revive";
    ads->revivePlayer = true;
    ads->ShowAd("");
    EXPECT_FALSE(BadLogic::lose) << "revived";
    EXPECT_FALSE(BadLogic::pause);
    EXPECT_FALSE(ads->revivePlayer) << "the request is used up";
}

TEST_F(MatchRequests, AJoystickSideChosenInTheOptionsIsAppliedToTheFight) {
    auto* side = engine.createObject("JoystickSide")->addComponent<OptionManager>();
    engine.frame();
    side->clickActiveRight();
    EXPECT_TRUE(gui().joystickIsLeft) << "the controller's flag is true for the right-hand layout";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::JOY_LEFT), 1);
    side->clickActiveLeft();
    EXPECT_FALSE(gui().joystickIsLeft);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::JOY_LEFT), 0);
}

}  // namespace
