// Particle bursts on the virtual clock: counts and lifetimes, curves over life, gravity and
// drag, time scale, the fixed pool, the draw items, and repeatable random starts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "tests/render/RenderScene.h"
#include "tests/support/CaseName.h"

using namespace engine;
using testing_support::QuietLog;

namespace {

// Frames of a tenth of a second; the first frame of an engine has no elapsed time.
struct ParticleScene {
    // Members are built in this order and destroyed in reverse, so quiet is in place before the
    // engine starts and outlasts it.
    QuietLog quiet;
    Engine engine{EngineOptions{true, 0.1, 7}};
    ParticleEmitter* emitter = nullptr;

    // Spends the engine's first frame, which has no elapsed time, before a test calls play().
    // After that runFrames(n) advances exactly n tenths of a second.
    explicit ParticleScene(const ParticleSettings& settings, Vec2 at = {}) {
        GameObject* o = engine.createObject("sparks");
        o->transform().setPosition(at);
        emitter = o->addComponent<ParticleEmitter>();
        emitter->setSettings(settings);
        engine.frame();
    }
    // Reads pool slot 0 without checking that it is live, so call it only after play() and while
    // the particle is still alive.
    const Particle& first() const { return emitter->particles()[0]; }
};

// Particles that get no launch speed and, at 10 s, outlive the runs here. A test then overrides
// only the settings it is about, and any movement or death it sees comes from those.
ParticleSettings still(int burst = 1) {
    ParticleSettings s;
    s.burstCount = burst;
    s.startSpeed = 0.0f;
    s.lifetime = 10.0f;
    return s;
}

}  // namespace

TEST(ParticleEmitter, BurstLivesItsLifetimeThenStops) {
    ParticleSettings s;
    s.burstCount = 10;
    // Falls between two frames, 0.4 s and 0.5 s, so rounding in the summed age cannot decide on
    // which frame the burst dies.
    s.lifetime = 0.45f;
    ParticleScene scene(s);
    EXPECT_FALSE(scene.emitter->isPlaying());
    scene.emitter->play();
    EXPECT_TRUE(scene.emitter->isPlaying());
    EXPECT_EQ(scene.emitter->liveParticles(), 10u);
    scene.engine.runFrames(4);  // 0.4 s
    EXPECT_EQ(scene.emitter->liveParticles(), 10u);
    scene.engine.frame();  // 0.5 s
    EXPECT_EQ(scene.emitter->liveParticles(), 0u);
    EXPECT_FALSE(scene.emitter->isPlaying());
}

TEST(ParticleEmitter, LifetimeSpreadStaysWithinItsBounds) {
    ParticleSettings s;
    s.burstCount = 50;
    s.lifetime = 1.0f;
    // Lifetimes may run from 0.7 s to 1.3 s. The checks sit just outside that range at 0.6 s and
    // 1.4 s, and just inside it at 0.8 s.
    s.lifetimeSpread = 0.3f;
    ParticleScene scene(s);
    scene.emitter->play();
    scene.engine.runFrames(6);  // 0.6 s: none has died yet
    EXPECT_EQ(scene.emitter->liveParticles(), 50u);
    scene.engine.runFrames(2);  // 0.8 s: some have
    // Depends on at least one of 50 random lifetimes being under 0.8 s. The engine's seed is
    // fixed, so the outcome is the same on each run.
    EXPECT_LT(scene.emitter->liveParticles(), 50u);
    scene.engine.runFrames(6);  // 1.4 s: all have
    EXPECT_EQ(scene.emitter->liveParticles(), 0u);
}

TEST(ParticleEmitter, ClearKillsEveryParticle) {
    ParticleScene scene(still(5));
    scene.emitter->play();
    // No frame has run and the lifetime is 10 s, so only clear() can have emptied the emitter.
    scene.emitter->clear();
    EXPECT_FALSE(scene.emitter->isPlaying());
    EXPECT_EQ(scene.emitter->liveParticles(), 0u);
    DrawList list;
    scene.emitter->draw(list);
    EXPECT_TRUE(list.shapes().empty());
}

// One point on the curves: whether a middle key is set, the fraction of life from 0 to 1, and the
// size and alpha expected there.
struct OverLifeCase {
    const char* name;
    bool withMid;
    float fraction;
    float size;
    float alpha;
};

class ParticleOverLife : public ::testing::TestWithParam<OverLifeCase> {};

TEST_P(ParticleOverLife, SizeAndColourFollowTheirCurves) {
    const OverLifeCase& c = GetParam();
    ParticleSettings s;
    s.startSize = 1.0f;
    s.endSize = 0.0f;
    s.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    s.endColor = {0.0f, 0.0f, 1.0f, 0.0f};
    if (c.withMid) {
        // The middle size is larger than both ends, so a curve that ignored it would give 0.5 at
        // half life instead of 2.
        s.midSize = 2.0f;
        s.midColor = Color{0.0f, 1.0f, 0.0f, 0.5f};
    }
    ParticleScene scene(s);
    EXPECT_NEAR(scene.emitter->sizeAt(c.fraction), c.size, 1e-5f);
    EXPECT_NEAR(scene.emitter->colorAt(c.fraction).a, c.alpha, 1e-5f);
}

// With a middle key the curve is two straight pieces that meet at half life. A quarter of life is
// halfway through the first piece: size (1 + 2) / 2 = 1.5 and alpha (1 + 0.5) / 2 = 0.75.
INSTANTIATE_TEST_SUITE_P(Curves, ParticleOverLife,
                         ::testing::Values(OverLifeCase{"StartNoMid", false, 0.0f, 1.0f, 1.0f},
                                           OverLifeCase{"HalfNoMid", false, 0.5f, 0.5f, 0.5f},
                                           OverLifeCase{"EndNoMid", false, 1.0f, 0.0f, 0.0f},
                                           OverLifeCase{"StartWithMid", true, 0.0f, 1.0f, 1.0f},
                                           OverLifeCase{"QuarterWithMid", true, 0.25f, 1.5f, 0.75f},
                                           OverLifeCase{"HalfWithMid", true, 0.5f, 2.0f, 0.5f},
                                           OverLifeCase{"EndWithMid", true, 1.0f, 0.0f, 0.0f}),
                         testing_support::CaseName{});

TEST(ParticleEmitter, DrawnItemTakesTheSizeAndColourOfItsAge) {
    ParticleSettings s = still();
    s.lifetime = 1.0f;
    s.startSize = 1.0f;
    s.endSize = 0.0f;
    s.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    s.endColor = {0.0f, 0.0f, 1.0f, 1.0f};
    ParticleScene scene(s);
    scene.emitter->play();
    // 0.5 s of a 1 s life, so draw() has to evaluate the curves at one half: size 0.5, red down to
    // 0.5 and blue up to 0.5.
    scene.engine.runFrames(5);
    DrawList list;
    scene.emitter->draw(list);
    ASSERT_EQ(list.shapes().size(), 1u);
    EXPECT_NEAR(list.shapes()[0].size.x, 0.5f, 1e-4f);
    EXPECT_NEAR(list.shapes()[0].color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(list.shapes()[0].color.b, 0.5f, 1e-4f);
}

TEST(ParticleEmitter, GravityPullsAndDragSlowsWithoutTurning) {
    ParticleSettings falling = still();
    falling.gravity = {0.0f, -10.0f};
    ParticleScene fall(falling);
    fall.emitter->play();
    fall.engine.runFrames(5);
    // Half a second at -10 gives a speed of -5 and, in exact motion, a drop of 1.25. The looser
    // limits of -4 and -1 leave room for the error of stepping in tenths.
    EXPECT_LT(fall.first().velocity.y, -4.0f);
    EXPECT_LT(fall.first().position.y, -1.0f);
    EXPECT_FLOAT_EQ(fall.first().position.x, 0.0f);

    ParticleSettings moving = still();
    moving.angle = 0.0f;
    moving.angleSpread = 0.0f;
    moving.startSpeed = 5.0f;
    // Copied from moving, so drag is the only setting in which the two scenes differ.
    ParticleSettings dragged = moving;
    dragged.drag = 2.0f;
    ParticleScene free(moving);
    ParticleScene slowed(dragged);
    free.emitter->play();
    slowed.emitter->play();
    free.engine.runFrames(5);
    slowed.engine.runFrames(5);
    EXPECT_NEAR(free.first().velocity.x, 5.0f, 1e-4f);
    // Drag has to decay the speed exponentially: 5 * e^-1 is about 1.84. Taking off a plain 20% on
    // each of the five frames would give about 1.64, far outside the tolerance.
    EXPECT_NEAR(slowed.first().velocity.x, 5.0f * std::exp(-2.0f * 0.5f), 1e-3f);
    EXPECT_NEAR(slowed.first().velocity.y, 0.0f, 1e-5f);
    EXPECT_GT(slowed.first().position.x, 0.0f);
    EXPECT_LT(slowed.first().position.x, free.first().position.x);
}

TEST(ParticleEmitter, RunsOnGameTimeAndFreezesAtTimeScaleZero) {
    ParticleSettings s = still();
    s.angle = 0.0f;
    s.angleSpread = 0.0f;
    s.startSpeed = 1.0f;
    s.lifetime = 1.0f;
    ParticleScene scene(s);
    scene.emitter->play();
    scene.engine.time().setTimeScale(0.0f);
    // Three seconds of unscaled frames, three times the lifetime. An emitter that ignored the time
    // scale would have lost its particle by now.
    scene.engine.runFrames(30);
    EXPECT_FLOAT_EQ(scene.first().age, 0.0f);
    EXPECT_FLOAT_EQ(scene.first().position.x, 0.0f);
    EXPECT_EQ(scene.emitter->liveParticles(), 1u);
    scene.engine.time().setTimeScale(0.5f);
    // Each frame now counts for 0.05 s, so four frames add 0.2 s of age and, at 1 unit a second,
    // 0.2 units of travel.
    scene.engine.runFrames(4);
    EXPECT_NEAR(scene.first().age, 0.2f, 1e-4f);
    EXPECT_NEAR(scene.first().position.x, 0.2f, 1e-4f);
}

TEST(ParticleEmitter, BurstBeyondCapacityDropsTheExtraAndReusesThePool) {
    ParticleSettings s = still(5);
    s.capacity = 8;
    s.lifetime = 0.25f;
    ParticleScene scene(s);
    // Taken before the first burst and compared at the end, to show that no later burst moves the
    // pool to other memory.
    const Particle* pool = scene.emitter->particles();
    scene.emitter->play();
    // Two bursts of 5 ask for 10 particles in a pool of 8. The first 8 fit and the other 2 are
    // dropped without growing the pool.
    scene.emitter->play();
    EXPECT_EQ(scene.emitter->liveParticles(), 8u);
    DrawList list;
    scene.emitter->draw(list);
    EXPECT_EQ(list.shapes().size(), 8u);
    scene.engine.runFrames(3);
    EXPECT_FALSE(scene.emitter->isPlaying());
    // The pool is empty again after 0.3 s, past the 0.25 s lifetime. These calls ask for 500
    // particles with no frame between them, and still only 8 slots fill.
    for (int i = 0; i < 100; ++i) scene.emitter->play();
    EXPECT_EQ(scene.emitter->liveParticles(), 8u);
    EXPECT_EQ(scene.emitter->particles(), pool);
    EXPECT_EQ(scene.emitter->capacity(), 8u);
}

TEST(ParticleEmitter, CapacityIsBoundedAndZeroPlaysNothing) {
    ParticleSettings s = still(3);
    s.capacity = ParticleSettings::kMaxCapacity + 100;
    ParticleScene big(s);
    EXPECT_EQ(big.emitter->capacity(), static_cast<std::size_t>(ParticleSettings::kMaxCapacity));
    // A negative capacity must leave play() with nothing to start, not wrap round to a huge
    // unsigned size.
    s.capacity = -4;
    ParticleScene none(s);
    none.emitter->play();
    EXPECT_FALSE(none.emitter->isPlaying());
}

TEST(ParticleEmitter, PlaysAtTheObjectOrAtAGivenPointAndStaysInTheWorld) {
    ParticleScene scene(still(), {2.0f, 3.0f});
    scene.emitter->play();
    scene.emitter->play({-1.0f, 4.0f});
    // Moved after both bursts. Particles hold world positions from the moment they spawn, so
    // neither may follow the object to (9, 9).
    scene.emitter->transform().setPosition(Vec2{9.0f, 9.0f});
    scene.engine.frame();
    EXPECT_EQ(scene.emitter->particles()[0].position, (Vec2{2.0f, 3.0f}));
    EXPECT_EQ(scene.emitter->particles()[1].position, (Vec2{-1.0f, 4.0f}));
}

TEST(ParticleEmitter, EvenlySpacedDirectionsCoverTheArc) {
    ParticleSettings s = still(4);
    s.startSpeed = 1.0f;
    s.evenlySpaced = true;
    s.angle = 0.0f;
    s.angleSpread = 360.0f;
    ParticleScene ring(s);
    ring.emitter->play();
    // A full circle about angle 0 starts at -180 degrees and steps by 360 / 4 = 90: -180, -90, 0,
    // 90. It stops short of +180, which would repeat the first direction.
    const Vec2 expected[] = {{-1.0f, 0.0f}, {0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ring.emitter->particles()[i].velocity.x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(ring.emitter->particles()[i].velocity.y, expected[i].y, 1e-5f) << i;
    }
    s.burstCount = 3;
    s.angle = 90.0f;
    s.angleSpread = 90.0f;
    ParticleScene fan(s);
    fan.emitter->play();
    // An open arc uses both of its ends: three particles over 90 degrees about 90 point at 45, 90
    // and 135, so the first and last x speeds mirror each other.
    EXPECT_NEAR(fan.emitter->particles()[0].velocity.x, std::cos(45.0f * kDegToRad), 1e-5f);
    EXPECT_NEAR(fan.emitter->particles()[1].velocity.y, 1.0f, 1e-5f);
    EXPECT_NEAR(fan.emitter->particles()[2].velocity.x, -std::cos(45.0f * kDegToRad), 1e-5f);
}

// A particle shape, the kind of draw item it turns into, and how many items one particle takes.
struct ShapeCase {
    const char* name;
    ParticleShape shape;
    ShapeKind kind;
    std::size_t items;
};

class ParticleShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ParticleShapes, DrawWithTheSortingOrderInWorldSpace) {
    const ShapeCase& c = GetParam();
    ParticleSettings s = still();
    s.shape = c.shape;
    s.startSpeed = 10.0f;
    s.angle = 90.0f;
    s.angleSpread = 0.0f;
    s.startSize = 1.0f;
    s.endSize = 1.0f;
    s.sortingOrder = 7;
    ParticleScene scene(s, {1.0f, 1.0f});
    // Drawn with no frame in between, so the particle is still at its spawn point (1, 1) in spite
    // of its speed of 10.
    scene.emitter->play();
    DrawList list;
    scene.emitter->draw(list);
    ASSERT_EQ(list.shapes().size(), c.items);
    for (const ShapeItem& item : list.shapes()) {
        EXPECT_EQ(item.kind, c.kind);
        EXPECT_EQ(item.space, DrawSpace::World);
        EXPECT_EQ(item.sortingOrder, 7);
        if (c.shape == ParticleShape::Ring) {
            // A ring of size 1 is a circle of boxes, each centred half a unit from the particle.
            EXPECT_NEAR(Vec2::distance(item.center, {1.0f, 1.0f}), 0.5f, 1e-4f);
        }
    }
    if (c.shape == ParticleShape::Streak) {
        // The streak is longest along its own x axis and turned to the direction of flight, so a
        // particle flying at 90 degrees gives a rotation of 90.
        EXPECT_NEAR(list.shapes()[0].rotation, 90.0f, 1e-3f);
        EXPECT_GT(list.shapes()[0].size.x, list.shapes()[0].size.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ParticleShapes,
                         ::testing::Values(ShapeCase{"Circle", ParticleShape::Circle, ShapeKind::Circle, 1},
                                           ShapeCase{"Streak", ParticleShape::Streak, ShapeKind::Capsule, 1},
                                           ShapeCase{"Ring", ParticleShape::Ring, ShapeKind::Box, 21}),
                         testing_support::CaseName{});

TEST(ParticleEmitter, BiggerRingsTakeMoreBarsWithinBounds) {
    // The count is held between 16 and 64: tiny rings still look round, and huge ones cannot flood
    // the draw list.
    EXPECT_EQ(ParticleEmitter::ringSegments(0.01f), 16);
    EXPECT_LT(ParticleEmitter::ringSegments(1.0f), ParticleEmitter::ringSegments(2.5f));
    EXPECT_EQ(ParticleEmitter::ringSegments(100.0f), 64);
}

TEST(ParticleEmitter, FadedAndShrunkParticlesDrawNothing) {
    ParticleSettings s = still(3);
    s.startSize = 0.0f;
    ParticleScene zeroSize(s);
    zeroSize.emitter->play();
    DrawList list;
    zeroSize.emitter->draw(list);
    EXPECT_TRUE(list.shapes().empty());
}

namespace {

// Builds its own engine on each call, so the seed is the only thing that differs between calls.
// The spawn radius and speed spread make the random draws show up in the returned positions.
std::vector<Vec2> burstPositions(std::uint32_t seed) {
    QuietLog quiet;
    Engine e{EngineOptions{true, 0.1, seed}};
    ParticleSettings s;
    s.burstCount = 6;
    s.spawnRadius = 0.5f;
    s.speedSpread = 2.0f;
    auto* emitter = e.createObject("dust")->addComponent<ParticleEmitter>();
    emitter->setSettings(s);
    e.frame();
    emitter->play();
    e.runFrames(3);
    std::vector<Vec2> out;
    // Relies on the live particles filling the front of the pool, from slot 0 to liveParticles() -
    // 1.
    for (std::size_t i = 0; i < emitter->liveParticles(); ++i) out.push_back(emitter->particles()[i].position);
    return out;
}

}  // namespace

TEST(ParticleEmitter, SameSeedRepeatsAndTheGameStreamIsUntouched) {
    EXPECT_EQ(burstPositions(11), burstPositions(11));
    EXPECT_NE(burstPositions(11), burstPositions(12));

    QuietLog quiet;
    Engine plain{EngineOptions{true, 0.1, 5}};
    Engine withSparks{EngineOptions{true, 0.1, 5}};
    auto* emitter = withSparks.createObject("sparks")->addComponent<ParticleEmitter>();
    emitter->play();
    withSparks.runFrames(3);
    // Both engines share seed 5, but only one has played a burst. If emitters drew from the game's
    // own stream, that engine would be further along it and give another value.
    EXPECT_EQ(plain.random().value(), withSparks.random().value());
}

TEST(ParticleEmitter, ShowsInTheOffscreenPicture) {
    testing_support::RenderScene scene;
    auto* emitter = scene.engine.createObject("spark")->addComponent<ParticleEmitter>();
    ParticleSettings s = still();
    s.startSize = 1.0f;
    s.endSize = 1.0f;
    s.startColor = testing_support::toColor(testing_support::kRed);
    s.endColor = s.startColor;
    emitter->setSettings(s);
    emitter->play({2.0f, 1.0f});
    scene.engine.frame();
    // (2, 1) lands on pixel (196, 72). The particle is 18 pixels across, so the origin at (160,
    // 90) stays clear of it.
    EXPECT_EQ(scene.at({2.0f, 1.0f}), testing_support::kRed);
    EXPECT_EQ(scene.at({0.0f, 0.0f}), testing_support::kBackground);
}
