// The match controller's boxer flag reaches the fighters, their parts and the camera: the
// launch power is raised by 200, the parts strike at boxer strength, the enemies steer at
// the player's root and the camera frames the enemies' lower trunks.
#include "combat/SwapColorOnHit.h"
#include "fighters/EnemyMovement.h"
#include "fighters/MovementScript.h"
#include "presentation/CameraScript.h"
#include "tests/modes/MatchFixture.h"
#include "tests/support/CaseName.h"

using match_test::MatchFixture;

namespace {

struct BoxerCase {
    const char* name;
    bool boxer;
    float power;
    float partPower;
    float ratioPowerAttack;
};

class BoxerFlag : public MatchFixture, public ::testing::WithParamInterface<BoxerCase> {};

TEST_P(BoxerFlag, ReachesTheFightersAndTheCamera) {
    const BoxerCase& c = GetParam();
    options.boxer = c.boxer;
    openStage();
    engine.beginConstruction();
    engine::GameObject* player = engine.createObject("PlayerRoot");
    player->setTag(tags::Player);
    engine::GameObject* fighter = engine.createObject("Fighter");
    auto* movement = fighter->addComponent<MovementScript>();
    movement->power = 1000.0f;
    auto* part = engine.createObject("Part", fighter)->addComponent<SwapColorOnHit>();
    auto* enemy = engine.createObject("Enemy")->addComponent<EnemyMovement>();
    auto* camera = engine.createObject("FightCamera")->addComponent<CameraScript>();
    engine.endConstruction();
    engine.frame();
    EXPECT_EQ(movement->power, c.power);
    EXPECT_EQ(part->bolbox, c.boxer);
    EXPECT_EQ(part->modeBoxer, c.boxer);
    EXPECT_EQ(part->power, c.partPower) << "the part copies the power before the raise";
    EXPECT_EQ(part->ratioPowerAttack, c.ratioPowerAttack);
    EXPECT_EQ(enemy->modeBoxer, c.boxer);
    EXPECT_EQ(camera->modeBoxer, c.boxer);
}

INSTANTIATE_TEST_SUITE_P(Matches, BoxerFlag,
                         ::testing::Values(BoxerCase{"Boxer", true, 1200.0f, 500.0f, 0.3f},
                                           BoxerCase{"Classic", false, 1000.0f, 1000.0f, 0.26f}),
                         testing_support::CaseName{});

}  // namespace
