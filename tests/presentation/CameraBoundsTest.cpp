// The fight camera inside an arena: living fighters' main bodies held in the safe area, the
// view near the walls, the figures it keeps (paused frames and fallen fighters left out), and
// the heavy hit's shake (real time, drawn only, off with reduced motion).
#include <cmath>
#include <string>
#include <vector>

#include "frame/MatchEvents.h"
#include "settings/PlayOptions.h"
#include "tests/presentation/PresentationFixture.h"
#include "tests/support/InstalledStore.h"

using namespace engine;
using presentation_test::kFrame;
using presentation_test::PresentationFixture;

namespace {

// Drives a CameraScript through engine frames and judges the view it leaves in the scene with the
// camera_framing helpers. build() makes the fighters and the camera, and a test then runs frames,
// moves bodies or publishes match events. view(), safe() and inSafeArea() measure the result from
// outside, while framing() gives the camera's own tallies. Shake adds the distance between the
// drawn and the framed position. The order matters: build() comes first, and tests that need a
// camera at rest run 200 frames before they act.
constexpr camera_framing::ArenaBox kNight{{-19.0f, -11.0f}, {19.0f, 11.0f}};
// Pixels of a 1080 pixel high screen, so the top row takes 214 / 1080 = 0.198 of the view's
// height. The camera and safe() must both get this value, or the checks would measure another area
// than the one the camera keeps.
constexpr float kHudTopBand = 214.0f;

struct BoundedCamera : PresentationFixture {
    testing_support::InstalledStore store;
    GameObject* playerRoot = nullptr;
    std::vector<GameObject*> enemies;
    CameraScript* cam = nullptr;

    // A fighter's root (its main body) at `at`, with its camera point on it.
    GameObject* fighter(const std::string& name, std::string_view tag, std::string_view point, Vec2 at) {
        GameObject* root = engine.createObject(name);
        root->setTag(tag);
        root->transform().setPosition(at);
        engine.createObject(std::string(point), root);
        return root;
    }

    // Call it once per test: enemies is appended to, so a second call would hand the camera the
    // first call's enemies again. enemies[i] is the body placed at enemyBodies[i].
    void build(Vec2 player, std::vector<Vec2> enemyBodies, float size = 11.0f) {
        camera->setOrthographicSize(size);
        engine.beginConstruction();
        playerRoot = fighter("Player", tags::Player, names::FollowPoint, player);
        for (std::size_t i = 0; i < enemyBodies.size(); ++i) {
            enemies.push_back(fighter("Enemy" + std::to_string(i), tags::Enemy, names::CenterPoint, enemyBodies[i]));
        }
        cam = cameraObject->addComponent<CameraScript>();
        // The enemies must exist before this loop, as the roster is filled from them. The camera's
        // arena and HUD band are set in the same construction block, before the first frame runs.
        for (GameObject* e : enemies) cam->rosterEnemies.emplace_back(e);
        cam->arena = kNight;
        cam->hudTopBand = kHudTopBand;
        engine.endConstruction();
    }

    // Read from the scene after the frame, so a running shake is part of it. The aspect must match
    // the 1920 x 1080 that safe() uses.
    camera_framing::View view() const {
        return {cameraObject->transform().position().xy(), camera->orthographicSize(), 1920.0f / 1080.0f};
    }
    static camera_framing::SafeShares safe() {
        return camera_framing::safeShares(1920.0f, 1080.0f, CameraScript::kSafeMarginShare, kHudTopBand);
    }
    // Tests the root's position, which is the main body, and not the child point made by
    // fighter().
    bool inSafeArea(const GameObject* root) const {
        return camera_framing::insideSafeArea(root->transform().position().xy(), view(), safe());
    }
};

TEST_F(BoundedCamera, KeepsAFighterLyingOnTheCeilingBelowTheHudWhileItGlides) {
    // The average sits high, the glide starts at the centre: the ceiling fighter is framed at once.
    build({0.0f, -8.5f}, {{4.0f, 9.7f}});
    // Checked after each frame, because a look at the end alone would miss a fighter cut off
    // during the glide. ASSERT stops at the first bad frame and names it.
    for (int i = 0; i < 120; ++i) {
        engine.frame();
        ASSERT_TRUE(inSafeArea(playerRoot)) << "frame " << i;
        ASSERT_TRUE(inSafeArea(enemies[0])) << "frame " << i;
    }
    EXPECT_EQ(cam->framing().safeAreaMisses, 0u);
    EXPECT_EQ(cam->framing().frames, 120u);
    // The wall rule gives way here. The bodies are 18.2 apart in height and 0.762 of the view is
    // usable, so the view must be about 23.9 high. The top row above y = 9.7 then takes 4.7 units,
    // which ends near 14.4, well over the ceiling at 11.
    EXPECT_GT(cam->framing().beyondWalls, camera_framing::kBeyondWallsShare) << "the top row shows above the ceiling";
}

TEST_F(BoundedCamera, StopsAtTheWallAndCountsNoMiss) {
    build({16.5f, -8.5f}, {{14.0f, -8.5f}});
    engine.runFrames(200);
    EXPECT_NEAR(camera_framing::beyondWalls(view(), kNight), camera_framing::kBeyondWallsShare, 1e-3f);
    // The bodies average x = 15.25. At size 11 the view is 39.1 wide, already more than the
    // arena's 38, so its centre can move little before too much shows past the right wall.
    EXPECT_GT(cam->targetPoint().x, view().centre.x + 10.0f) << "the average lies past the stop";
    EXPECT_FALSE(cam->styleA) << "caught up with the bounded aim: follows rigidly again";
    EXPECT_EQ(cam->framing().safeAreaMisses, 0u);
    EXPECT_LE(cam->framing().beyondWalls, camera_framing::kBeyondWallsShare + 1e-4f);
    EXPECT_EQ(cam->framing().wallMisses, 0u);
}

// A half-height of 16 would show 56.9 units of width against 38. At 11.25 the view is 40 wide and
// 2 / 40 = 0.05 of it lies outside, which is why the result is expected between 11.2 and 11.3.
TEST_F(BoundedCamera, NarrowsTheGivenZoomToTheArena) {
    build({0.0f, -8.0f}, {{3.0f, -8.0f}}, 16.0f);
    engine.frame();
    EXPECT_LT(camera->orthographicSize(), 11.3f);
    EXPECT_GT(camera->orthographicSize(), 11.2f);
}

TEST_F(BoundedCamera, AFallenFighterAndPausedFramesAreNotCounted) {
    build({0.0f, -8.5f}, {{0.0f, -8.5f}});
    engine.runFrames(10);
    // Published before the body is moved, so the camera has already dropped this fighter when it
    // appears at y = 40.
    MatchEvents::publish(engine, match::FighterDied{enemies[0]->instanceId(), false, false, {}, {}});
    enemies[0]->transform().setPosition(Vec2{0.0f, 40.0f});  // a fallen body may fly off
    engine.runFrames(10);
    EXPECT_EQ(cam->framing().safeAreaMisses, 0u);
    EXPECT_TRUE(inSafeArea(playerRoot));
    BadLogic::pause = true;
    playerRoot->transform().setPosition(Vec2{0.0f, 60.0f});
    engine.runFrames(10);
    // 10 frames before the death and 10 after it; the 10 paused ones add nothing. The player at y
    // = 60 would have been a miss had they counted.
    EXPECT_EQ(cam->framing().frames, 20u);
    EXPECT_EQ(cam->framing().safeAreaMisses, 0u);
    BadLogic::pause = false;
    playerRoot->transform().setPosition(Vec2{0.0f, -8.5f});
    MatchEvents::publish(engine, match::FighterRevived{enemies[0]->instanceId()});
    engine.frame();
    EXPECT_TRUE(inSafeArea(enemies[0])) << "revived, it is framed again, however far off";
    // Player and enemy are now 48.5 apart in height, and 48.5 / (2 * 0.762) gives a half-height of
    // about 31.8.
    EXPECT_GT(camera->orthographicSize(), 25.0f);
    EXPECT_EQ(cam->framing().safeAreaMisses, 0u);
}

TEST_F(BoundedCamera, UnboundedCameraCountsNothing) {
    build({0.0f, -8.5f}, {});
    // Cleared before the first frame, so no frame is ever counted with an arena. The size then
    // stays exactly as given.
    cam->arena.reset();
    engine.runFrames(5);
    EXPECT_EQ(cam->framing().frames, 0u);
    EXPECT_EQ(camera->orthographicSize(), 11.0f);
}

struct Shake : BoundedCamera {
    // Both events go out with no frame between them, which is what makes the hit heavy. The false
    // suits an enemy; the tests write out the player's hit with true.
    void heavyHit(GameObject* root) {
        MatchEvents::publish(engine, match::HitLanded{root->instanceId(), false, 1, {}});
        MatchEvents::publish(engine, match::FighterLaunched{root->instanceId()});
    }
    // Exactly zero when no shake runs, so the tests compare it with 0.0f without a tolerance.
    float offset() const { return (cameraObject->transform().position().xy() - cam->framedPosition()).length(); }
};

TEST_F(Shake, AHeavyHitShakesAtMostAFifthOfAUnitForAboutASixthOfARealSecondAtAnySpeed) {
    build({0.0f, -8.5f}, {{3.0f, -8.5f}});
    engine.runFrames(200);
    // Taken once the glide has settled. The exact comparison in the loop would fail if the framing
    // were still moving for its own reasons.
    Vec2 framed = cam->framedPosition();
    engine.time().setTimeScale(0.05f);  // a hit's slow-down: the shake runs on real time
    heavyHit(enemies[0]);
    double started = now();
    float largest = 0.0f;
    double lastShaken = 0.0;
    for (int i = 0; i < 30; ++i) {
        engine.frame();
        float o = offset();
        largest = std::max(largest, o);
        if (o > 0.0f) lastShaken = now() - started;
        EXPECT_EQ(cam->framedPosition(), framed) << "the shake never moves the framing";
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_LE(largest, CameraShake::kAmplitude + 1e-5f);
    // Offsets are seen once a frame, so the last shaken frame may fall up to two frames short of
    // the full length, but never reach it.
    EXPECT_GT(lastShaken, CameraShake::kSeconds - 2 * kFrame);
    EXPECT_LT(lastShaken, CameraShake::kSeconds);
    EXPECT_EQ(offset(), 0.0f);
    EXPECT_EQ(cam->framing().safeAreaMisses, 0u);
}

// The one case that does shake comes last, since a shake spans several frames and would spoil the
// zero checks after it.
TEST_F(Shake, NeedsTheHitAndTheThrowOfOneFighterInOneFrame) {
    build({0.0f, -8.5f}, {{3.0f, -8.5f}});
    engine.runFrames(200);
    MatchEvents::publish(engine, match::HitLanded{enemies[0]->instanceId(), false, 1, {}});
    engine.frame();
    EXPECT_EQ(offset(), 0.0f) << "a hit that throws nobody";
    MatchEvents::publish(engine, match::FighterLaunched{enemies[0]->instanceId()});
    engine.frame();
    EXPECT_EQ(offset(), 0.0f) << "a throw in a later frame";
    // Two different fighters in one frame: the enemy is thrown and the player is hit, so the ids
    // do not pair up.
    MatchEvents::publish(engine, match::FighterLaunched{enemies[0]->instanceId()});
    MatchEvents::publish(engine, match::HitLanded{playerRoot->instanceId(), true, 1, {}});
    engine.frame();
    EXPECT_EQ(offset(), 0.0f) << "another fighter's hit";
    MatchEvents::publish(engine, match::FighterLaunched{playerRoot->instanceId()});
    MatchEvents::publish(engine, match::HitLanded{playerRoot->instanceId(), true, 1, {}});
    engine.frame();
    EXPECT_GT(offset(), 0.0f) << "the throw before the hit counts as well";
}

TEST_F(Shake, ReducedMotionTurnsItOff) {
    build({0.0f, -8.5f}, {{3.0f, -8.5f}});
    engine.runFrames(200);
    PlayOptions::setReduceMotion(true);
    heavyHit(enemies[0]);
    for (int i = 0; i < 10; ++i) {
        engine.frame();
        EXPECT_EQ(offset(), 0.0f);
    }
    // The option is static and outlives the camera, so it is set back here, which also lets the
    // second hit prove that shaking returns.
    PlayOptions::setReduceMotion(false);
    heavyHit(enemies[0]);
    engine.frame();
    EXPECT_GT(offset(), 0.0f) << "read at each hit: turning it back on applies at once";
}

TEST_F(Shake, APauseLeavesTheViewWhereTheFightWasFramed) {
    build({0.0f, -8.5f}, {{3.0f, -8.5f}});
    engine.runFrames(200);
    heavyHit(enemies[0]);
    engine.frame();
    // Proves a shake is under way, so the zero after the paused frame means it was cut short and
    // not that it never began.
    ASSERT_GT(offset(), 0.0f);
    BadLogic::pause = true;
    engine.frame();
    EXPECT_EQ(offset(), 0.0f);
}

}  // namespace
