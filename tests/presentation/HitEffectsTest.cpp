// The pooled hit effects: a full pool drops the request, a copy goes back to its pool once
// its particles have died, and a puff is not played again within 1 unit of the last one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "frame/CreateObjectPooling.h"
#include "presentation/HitControl.h"
#include "presentation/HitSmokeManager.h"
#include "presentation/PooledEffectPlayer.h"
#include "settings/SoundManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kLifetime = 0.1f;  // six frames at 60 per second

// Capacity equals the burst count, so one burst of 4 fills the emitter. The short lifetime lets a
// test outlast the particles in a few frames.
engine::Template burst() {
    return {"Burst", [](engine::Engine& e) {
                GameObject* o = e.createObject("Burst");
                engine::ParticleSettings s;
                s.burstCount = 4;
                s.capacity = 4;
                s.lifetime = kLifetime;
                o->addComponent<engine::ParticleEmitter>()->setSettings(s);
                o->addComponent<HitControl>();
                return o;
            }};
}

// As members are destroyed in reverse order, the engine goes before the saved statics and the log
// guard.
struct HitEffects : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    engine::Engine engine;

    // Puts the pool and the player under test on one object and links them through ob. The
    // settings are assigned inside the construction bracket, before the frame that precedes any
    // use of the pool.
    template <class Player>
    Player* player(int copies) {
        engine.beginConstruction();
        GameObject* o = engine.createObject("Player");
        auto* pool = o->addComponent<CreateObjectPooling>();
        pool->pref = burst();
        pool->maxnumOb = copies;
        auto* p = o->addComponent<Player>();
        p->ob = pool;
        engine.endConstruction();
        engine.frame();
        return p;
    }

    // Lists the active copies in pool order, skipping handles that give no object. Tests compare
    // its size before and after a request to see whether a copy was taken.
    static std::vector<GameObject*> shown(const PooledEffectPlayer& p) {
        std::vector<GameObject*> live;
        for (const auto& copy : p.ob->objectsPool) {
            if (GameObject* o = copy.get(); o && o->activeSelf()) live.push_back(o);
        }
        return live;
    }
};

TEST_F(HitEffects, AFullPoolDropsTheEffectAndTheShownOnesPlayOn) {
    HiAManScript* spark = player<HiAManScript>(2);
    ASSERT_EQ(HiAManScript::Instance.get(), spark);
    spark->play({1.0f, 2.0f, 0.0f});
    spark->play({3.0f, 2.0f, 0.0f});
    // Both copies are in use, so this request is dropped. The positions checked below show that
    // neither copy was moved to x = 5 to serve it.
    spark->play({5.0f, 2.0f, 0.0f});
    std::vector<GameObject*> live = shown(*spark);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0]->transform().position(), Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(live[1]->transform().position(), Vec3(3.0f, 2.0f, 0.0f));
    engine.frame();
    for (GameObject* o : live) EXPECT_TRUE(o->getComponent<engine::ParticleEmitter>()->isPlaying());
}

TEST_F(HitEffects, ACopyGoesBackToItsPoolWhenItsParticlesHaveDied) {
    HitBMan* deathBurst = player<HitBMan>(1);
    deathBurst->play({0.0f, 0.0f, 0.0f});
    GameObject* copy = shown(*deathBurst).at(0);
    auto* particles = copy->getComponent<engine::ParticleEmitter>();
    // Three frames are 0.05 s, half the particles' lifetime. Ten more bring the total to 13
    // frames, about 0.22 s, well past the 0.1 s lifetime.
    engine.runFrames(3);
    EXPECT_TRUE(copy->activeSelf()) << "particles still alive";
    engine.runFrames(10);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(particles->liveParticles(), 0u);
    // With a pool of one, this can only show if the copy was really freed.
    deathBurst->play({4.0f, 0.0f, 0.0f});
    EXPECT_TRUE(copy->activeSelf()) << "the freed copy plays again";
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(HitEffects, HidingAPlayingCopyClearsItsParticles) {
    HitCircleBMan* ring = player<HitCircleBMan>(1);
    ring->play({0.0f, 0.0f, 0.0f});
    GameObject* copy = shown(*ring).at(0);
    // The copy is hidden directly instead of waiting out the lifetime, and the count must be zero
    // at once, with no frame run in between.
    copy->setActive(false);
    EXPECT_EQ(copy->getComponent<engine::ParticleEmitter>()->liveParticles(), 0u);
}

TEST_F(HitEffects, TheDeathBurstTakesTheFightersColour) {
    HitBMan* deathBurst = player<HitBMan>(1);
    const engine::Color red = engine::Color::rgba8(0xE0, 0x44, 0x3A);
    deathBurst->play({0.0f, 0.0f, 0.0f}, red);
    auto* particles = shown(*deathBurst).at(0)->getComponent<engine::ParticleEmitter>();
    // The colour at the start of a particle's life is compared channel by channel with the one
    // passed to play. Alpha is not compared.
    engine::Color start = particles->colorAt(0.0f);
    EXPECT_FLOAT_EQ(start.r, red.r);
    EXPECT_FLOAT_EQ(start.g, red.g);
    EXPECT_FLOAT_EQ(start.b, red.b);
    EXPECT_TRUE(particles->isPlaying());
}

// Each request in turn, and whether it played a puff: the first frame's reference point is
// the origin.
struct SmokeCase {
    const char* name;
    std::vector<Vec3> requests;
    // One entry per request, in the same order. The test compares whole vectors, so the lengths
    // must match too.
    std::vector<bool> played;
};

// HitEffects already derives from the gtest Test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SmokeSpacing : public HitEffects, public ::testing::WithParamInterface<SmokeCase> {};

TEST_P(SmokeSpacing, PlaysOnlyMoreThanOneUnitFromTheLastPuff) {
    const SmokeCase& c = GetParam();
    // Eight copies exceed the longest request list, which has three, so a request that shows
    // nothing was refused for its distance and not for a full pool.
    HitSmokeManager* smoke = player<HitSmokeManager>(8);
    ASSERT_EQ(HitSmokeManager::Instance.get(), smoke);
    std::vector<bool> played;
    for (Vec3 at : c.requests) {
        // No frame runs inside this loop, so particles do not age out between requests and a
        // larger count means that this request took a copy.
        std::size_t before = shown(*smoke).size();
        smoke->playEffect(at);
        played.push_back(shown(*smoke).size() > before);
    }
    EXPECT_EQ(played, c.played);
}

// A puff comes with the hit sound; a skipped one is silent.
TEST_F(HitEffects, APuffPlaysTheHitSound) {
    const engine::AudioClip hit{"hit", 0.05, nullptr};
    // The sound manager gets its own construction bracket, closed before player() opens the next.
    // The frame run inside player() comes before the check of Instance.
    engine.beginConstruction();
    GameObject* o = engine.createObject("Sounds");
    auto* sounds = o->addComponent<SoundManager>();
    sounds->Audio_Hit = o->addComponent<engine::AudioSource>();
    sounds->clipHit = &hit;
    engine.endConstruction();
    HitSmokeManager* smoke = player<HitSmokeManager>(4);
    ASSERT_EQ(SoundManager::Instance.get(), sounds);
    // Only 0.5 units from the origin, the first reference point, so it is skipped. The next
    // request is 3 units from that same point and plays.
    smoke->playEffect({0.5f, 0.0f, 0.0f});
    EXPECT_FALSE(sounds->Audio_Hit->isPlaying()) << "no puff, no sound";
    smoke->playEffect({3.0f, 0.0f, 0.0f});
    EXPECT_TRUE(sounds->Audio_Hit->isPlaying());
}

// Distances are measured from the last played puff. In the first case 3.5 is 0.5 from 3.0 and
// skipped, while 5.5 is 2.5 from 3.0 and plays. In the last case 3.6 is only 0.8 from the skipped
// 2.8 but 1.6 from the mark at 2.0, so it plays. A distance of exactly 1 does not count as more
// than one unit.
INSTANTIATE_TEST_SUITE_P(
    Requests, SmokeSpacing,
    ::testing::Values(SmokeCase{"half_a_unit_apart_then_two_away",
                                {{3.0f, 0.0f, 0.0f}, {3.5f, 0.0f, 0.0f}, {5.5f, 0.0f, 0.0f}},
                                {true, false, true}},
                      SmokeCase{"near_the_origin_first", {{0.5f, 0.5f, 0.0f}, {2.0f, 0.0f, 0.0f}}, {false, true}},
                      SmokeCase{"exactly_one_unit_is_too_near", {{2.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f}}, {true, false}},
                      SmokeCase{"a_skipped_request_does_not_move_the_mark",
                                {{2.0f, 0.0f, 0.0f}, {2.8f, 0.0f, 0.0f}, {3.6f, 0.0f, 0.0f}},
                                {true, false, true}}),
    testing_support::CaseName{});

}  // namespace
