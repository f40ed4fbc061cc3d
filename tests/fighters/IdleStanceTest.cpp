// A fighter left alone stands where it landed: with no input, no contact and no damage its
// main body barely moves in five seconds, and its legs stay apart, wider than the leg fixer's
// range, so the fixer never has to push them (a push at rest used to throw the fighter
// across the arena).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameSession.h"
#include "combat/HealthScript.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/MovementScript.h"
#include "frame/Vocabulary.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Below this the leg fixer pushes the legs apart.
constexpr float kFixerRange = 0.9f;

Vec2 strikePoint(GameObject& root, std::string_view leg) {
    return root.findChild(leg)->findChild(names::PointForce)->transform().position().xy();
}

float legsApart(GameObject& root) {
    return Vec2::distance(strikePoint(root, names::UpperLegLeft), strikePoint(root, names::UpperLegRight));
}

struct Idle {
    float path = 0.0f;      // length of the main body's path
    float turning = 0.0f;   // degrees turned, either way
    float closestLegs = 1e9f;
    float legsAtEnd = 0.0f;
};

// Runs the scene headless with no input at all and follows the fighter `rootName`.
Idle standIdle(const char* scene, const char* rootName, int frames) {
    testing_support::TempFolder folder;
    Options options;
    options.dataDir = folder.path().string();
    options.scene = scene;
    GameSession session(options, true, nullptr);
    Idle idle;
    EXPECT_TRUE(session.ok());
    if (!session.ok()) return idle;
    session.frame();
    GameObject* root = session.engine().find(rootName);
    EXPECT_NE(root, nullptr);
    if (!root) return idle;
    MovementScript* movement = root->getComponent<MovementScript>();
    engine::Rigidbody2D* body = movement->rigi2d.get();
    Vec2 last = body->position();
    float lastRotation = body->rotation();
    for (int i = 0; i < frames; ++i) {
        session.frame();
        idle.path += Vec2::distance(body->position(), last);
        idle.turning += std::abs(body->rotation() - lastRotation);
        idle.closestLegs = std::min(idle.closestLegs, legsApart(*root));
        last = body->position();
        lastRotation = body->rotation();
    }
    idle.legsAtEnd = legsApart(*root);
    EXPECT_EQ(root->getComponent<HealthScript>()->dame, 0) << "nothing touched the fighter";
    return idle;
}

TEST(IdleStance, AnUnsteeredFighterStandsWhereItLandedWithItsLegsApart) {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    struct Case {
        const char* scene;
        const char* fighter;
    };
    // On the floor and, upside down, on the ceiling; in a match the countdown holds time
    // still first, and the boxer variant has no leg fixer.
    for (const Case& c : {Case{"Arena2P", "Player"}, Case{"Arena2P", "Player2"}, Case{"Sandbox", "Player"},
                          Case{"2 Player", "Player"}, Case{"2 Player", "Player2"}, Case{"2PlayerBoxer", "Player"}}) {
        SCOPED_TRACE(std::string(c.scene) + " / " + c.fighter);
        Idle idle = standIdle(c.scene, c.fighter, 300);
        EXPECT_LT(idle.path, 1.5f);
        EXPECT_LT(idle.turning, 45.0f);
        EXPECT_GE(idle.closestLegs, kFixerRange) << "the legs never come within the fixer's range";
        EXPECT_GE(idle.legsAtEnd, kFixerRange);
    }
}

}  // namespace
