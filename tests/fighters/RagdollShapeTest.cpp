/*
 * Spawns a whole fighter in the arena, steers it in circles for 600 frames and checks that its
 * bodies stay near the main one and within fixed bounds around the origin.
 */
#include "tests/fighters/FighterFixture.h"

#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

TEST_F(FighterFixture, RagdollHoldsTogetherWhileSteeredAround) {
    buildArena(engine);
    GameObject* fighter = spawn(FighterSettings{}, {0.0f, -7.0f});
    MovementScript* movement = movementOf(fighter);
    engine.frame();
    ASSERT_EQ(movement->rigi2dAll.size(), fighterParts().size() + 1);
    // Steer in a circle for a while, then check every joint still holds its neighbours close.
    for (int i = 0; i < 600; ++i) {
        // 0.02 rad a frame makes 12 rad in 600 frames, so the stick goes round nearly twice.
        float a = static_cast<float>(i) * 0.02f;
        movement->h = std::cos(a);
        movement->v = std::sin(a);
        engine.frame();
    }
    Vec2 core = movement->rigi2d->position();
    for (auto& ref : movement->rigi2dAll) {
        Vec2 p = ref->position();
        EXPECT_LT(Vec2::distance(p, core), 4.5f) << ref->gameObject().name();
        EXPECT_LT(std::abs(p.x), 18.5f);
        EXPECT_LT(std::abs(p.y), 10.5f);
    }
}

}  // namespace
