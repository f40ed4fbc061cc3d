#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/MovementScript.h"
#include "fighters/PlayerMovement.h"
#include "fighters/PlayerNumberTwoMovement.h"
#include "frame/BadLogic.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

struct SteeringCase {
    const char* name;
    const char* axis;
    bool secondPlayer;
};

class SteeringOrder : public ::testing::TestWithParam<SteeringCase> {};

// The input component is added after the movement component, as the fighter template does:
// the execution order, not the creation order, puts it first in the frame.
TEST_P(SteeringOrder, TheStickOfAFrameMovesTheBodyInThatFrame) {
    testing_support::QuietLog quiet;
    BadLogic::speedVelocity = 0.0f;
    Engine engine;
    InputSystem input(engine);
    PhysicsWorld::of(engine).setGravity({0.0f, 0.0f});
    GameObject* root = engine.createObject("fighter");
    auto* body = root->addComponent<Rigidbody2D>();
    auto* movement = root->addComponent<MovementScript>();
    movement->rigi2d = body;
    movement->moveSpeed = 5.0f;
    if (GetParam().secondPlayer) {
        root->addComponent<PlayerNumberTwoMovement>()->movement = movement;
    } else {
        root->addComponent<PlayerMovement>()->movement = movement;
    }
    engine.runFrames(2);

    // Per frame: the stick, and whether the body's horizontal speed grew in that frame.
    const std::vector<float> stick = {0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f};
    std::string grew;
    for (float x : stick) {
        input.setAxisOverride(GetParam().axis, x);
        float before = body->velocity().x;
        engine.frame();
        grew += body->velocity().x > before ? 'g' : '.';
    }
    EXPECT_EQ(grew, ".gg..g");
}

INSTANTIATE_TEST_SUITE_P(Players, SteeringOrder,
                         ::testing::Values(SteeringCase{"FirstPlayer", "Horizontal", false},
                                           SteeringCase{"SecondPlayer", "Horizontal2", true}),
                         testing_support::CaseName());

}  // namespace
