// The fight camera: the plain average of its targets, the glide to a changed set of targets
// and the return to rigid following, the target list's changes, and the pause.
#include <vector>

#include "combat/HealthScript.h"
#include "content/screens/ScreenParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "settings/OldTVScript.h"
#include "tests/combat/CombatFixture.h"
#include "tests/presentation/PresentationFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using presentation_test::kFrame;
using presentation_test::PresentationFixture;

namespace {

// Checks where the fight camera aims and how it gets there by moving real target objects and
// stepping frames. build() sets up the player, the enemies and the camera's roster, and a test
// then compares targetPoint(), the aim, with at(), the actual position, while styleA tells a glide
// from rigid following. Tests of a new glide first run until the opening one has ended, since
// styleA is already true during it. NewEnemies repeats one such test over several counts, and
// DeathOnCamera uses fighters with health to check that deaths and revivals reach the camera.
struct FightCamera : PresentationFixture {
    GameObject* playerRoot = nullptr;
    std::vector<GameObject*> enemies;
    CameraScript* cam = nullptr;

    // Player at (0, 0), enemies at (6, 0) and (0, 6): the average is (2, 2).
    void build(std::vector<Vec2> enemyPoints = {{6.0f, 0.0f}, {0.0f, 6.0f}}) {
        engine.beginConstruction();
        playerRoot = targetPoint("Player", tags::Player, names::FollowPoint, {0.0f, 0.0f});
        for (std::size_t i = 0; i < enemyPoints.size(); ++i) {
            enemies.push_back(targetPoint("Enemy" + std::to_string(i), tags::Enemy, names::CenterPoint, enemyPoints[i]));
        }
        cam = cameraObject->addComponent<CameraScript>();
        // The roster takes the enemies' root objects, while the camera's targets are their centre
        // points. It is filled before construction ends, so the list is complete by the first
        // frame.
        for (GameObject* e : enemies) cam->rosterEnemies.emplace_back(e);
        engine.endConstruction();
    }
    GameObject* centre(std::size_t i) { return pointOf(enemies[i], names::CenterPoint); }
    Vec3 at() const { return cameraObject->transform().position(); }

    // Runs until the camera follows rigidly again; returns the real seconds it took.
    double untilFollowing(int maxFrames = 600) {
        double start = now();
        // The frame cap keeps a glide that never ends from hanging the test. The function returns
        // normally in that case too, so a caller that depends on following has to check styleA
        // itself.
        for (int i = 0; i < maxFrames && cam->styleA; ++i) engine.frame();
        return now() - start;
    }
};

TEST_F(FightCamera, AimsAtThePlainAverageOfThePlayerAndTheEnemies) {
    build();
    engine.frame();
    EXPECT_EQ(cam->targetPoint(), Vec3(2.0f, 2.0f, -10.0f));
    EXPECT_EQ(CameraScript::Instance.get(), cam);
}

TEST_F(FightCamera, OpensWithAGlideOfAFiftiethAndFollowsRigidlyOnceCaughtUp) {
    build();
    engine.frame();
    EXPECT_TRUE(cam->styleA);
    EXPECT_NEAR(at().x, 0.1f, 1e-5f) << "5 % of the way in the first frame";
    EXPECT_NEAR(at().y, 0.1f, 1e-5f);
    EXPECT_EQ(at().z, -10.0f);
    double took = untilFollowing();
    ASSERT_FALSE(cam->styleA);
    // 0.05 from (2, 2) at 0.95 per frame takes about 86 frames; the check comes every 0.5 s.
    EXPECT_GT(took, 86 * kFrame - 0.5);
    EXPECT_LT(took, 86 * kFrame + 0.5 + kFrame);
    // The average becomes (0 + 9 + 0) / 3 = 3. A glide would cover only 5 % of that unit in one
    // frame, so the exact match below proves rigid following.
    centre(0)->transform().setPosition(Vec2{9.0f, 0.0f});
    engine.frame();
    EXPECT_EQ(at(), Vec3(3.0f, 2.0f, -10.0f)) << "following: exactly on the average, the same frame";
}

TEST_F(FightCamera, ARemovedTargetLeavesTheAverageAndTheCameraGlidesToTheNewOne) {
    build();
    engine.frame();
    untilFollowing();
    ASSERT_FALSE(cam->styleA);
    // The identity is that of the centre point, not of the enemy's root. Removal empties the slot
    // and does not shift the list, so enemy 0 keeps index 0; the average is then taken over two
    // points, (0 + 6) / 2 = 3.
    cam->_RemoveTarger(centre(1)->instanceId());
    EXPECT_FALSE(cam->targets()[1]);
    EXPECT_TRUE(cam->targets()[0]);
    Vec3 before = at();
    engine.frame();
    EXPECT_EQ(cam->targetPoint(), Vec3(3.0f, 0.0f, -10.0f));
    EXPECT_TRUE(cam->styleA);
    EXPECT_NEAR(at().x, before.x + (3.0f - before.x) * 0.05f, 1e-5f);
    cam->_RemoveTarger(playerRoot->instanceId());  // no target has that identity
    EXPECT_TRUE(cam->targets()[0]);
    // With 5 % of the gap closed per frame, 0.95 to the power 120 leaves about 0.2 % of it, far
    // inside the 0.05 tolerance.
    engine.runFrames(120);
    EXPECT_NEAR(at().x, 3.0f, 0.05f);
    EXPECT_NEAR(at().y, 0.0f, 0.05f);
}

TEST_F(FightCamera, ADestroyedEnemyDropsOutAtOnce) {
    build();
    engine.frame();
    // Nothing calls _RemoveTarger here: the camera itself has to leave out a target whose object
    // is gone. What remains is (0, 0) and (0, 6), so the aim is (0, 3).
    engine.destroy(enemies[0]);
    engine.frame();
    engine.frame();
    EXPECT_EQ(cam->targetPoint(), Vec3(0.0f, 3.0f, -10.0f));
}

TEST_F(FightCamera, StaysStillWhilePaused) {
    build();
    // Five frames in, the opening glide is still under way, so the pause must hold back the
    // unfinished glide as well as the reaction to the moved enemy.
    engine.runFrames(5);
    Vec3 before = at();
    BadLogic::pause = true;
    centre(0)->transform().setPosition(Vec2{20.0f, 20.0f});
    engine.runFrames(30);
    EXPECT_EQ(at(), before);
}

TEST_F(FightCamera, WithNoEnemiesFollowsThePlayerAlone) {
    build({});
    // Only the child point is moved, not the player's root, which shows that the aim is read from
    // the follow point.
    playerRoot->findChild(names::FollowPoint)->transform().setPosition(Vec2{4.0f, -2.0f});
    engine.frame();
    EXPECT_EQ(cam->targetPoint(), Vec3(4.0f, -2.0f, -10.0f));
}

// One call of addNewEnemies: `value` is the count passed with three targets, `kept` the number
// expected in the list afterwards. It is the smaller of `value` and 3, so asking for 5 keeps 3.
struct NewEnemiesCase {
    const char* name;
    int value;
    int kept;  // of a, b, c
};

// FightCamera already brings in the test base class, so only the parameter interface is added; a
// second test base would make the class ambiguous.
class NewEnemies : public FightCamera, public ::testing::WithParamInterface<NewEnemiesCase> {};

// The list changes at the end of the frame of the call, and the camera glides to it.
TEST_P(NewEnemies, KeepTheFirstValueOfTheGivenTargets) {
    const NewEnemiesCase& c = GetParam();
    build();
    engine.frame();
    // The opening glide has to be over, or styleA would be true below whether or not the call
    // started a new one.
    untilFollowing();
    engine.beginConstruction();
    std::vector<Ref<GameObject>> fresh;
    for (float x : {10.0f, 20.0f, 30.0f}) {
        // These objects are passed as the targets themselves, unlike the roster's enemies, whose
        // centre points are looked up.
        GameObject* point = engine.createObject("CenterPoint");
        point->transform().setPosition(Vec2{x, 0.0f});
        fresh.emplace_back(point);
    }
    engine.endConstruction();
    cam->addNewEnemies(c.value, fresh);
    EXPECT_TRUE(cam->styleA);
    EXPECT_EQ(cam->targets().size(), 2u) << "not before the end of the frame";
    engine.frame();
    // The new targets replace the two old ones; appending them would give a size of 4 or 5.
    ASSERT_EQ(cam->targets().size(), static_cast<std::size_t>(c.kept));
    for (int i = 0; i < c.kept; ++i) EXPECT_EQ(cam->targets()[i], fresh[i]);
    // The list changed only at the end of the previous frame, so the aim includes the new targets
    // from this one on.
    engine.frame();
    // The player at x 0 counts as one more point: two kept targets give (10 + 20) / 3 = 10, three
    // give (10 + 20 + 30) / 4 = 15.
    float sum = 0.0f;
    for (int i = 0; i < c.kept; ++i) sum += 10.0f * static_cast<float>(i + 1);
    EXPECT_FLOAT_EQ(cam->targetPoint().x, sum / static_cast<float>(c.kept + 1));
}

INSTANTIATE_TEST_SUITE_P(Counts, NewEnemies,
                         ::testing::Values(NewEnemiesCase{"TwoOfThree", 2, 2}, NewEnemiesCase{"ThreeOfThree", 3, 3},
                                           NewEnemiesCase{"MoreThanGiven", 5, 3}),
                         testing_support::CaseName{});

// The health component's death takes its centre point off the camera and slows time.
struct DeathOnCamera : ::testing::Test, combat_test::CombatWorld {};

TEST_F(DeathOnCamera, ADeadEnemyLeavesTheCameraAndSlowsTime) {
    // The pause flag is global and another test here sets it to true, so it is set explicitly
    // before the camera runs.
    BadLogic::pause = false;
    engine.beginConstruction();
    GameObject* camObject = engine.createObject("Main Camera");
    camObject->setTag("MainCamera");
    camObject->addComponent<engine::Camera>();
    GameObject* player = fighter("Player", "Player", layers::Player1, {0.0f, 0.0f});
    engine.createObject(std::string(names::FollowPoint), player);
    finish(player);
    GameObject* enemy = fighter("Enemy", "Enemy", layers::Enemy1, {6.0f, 0.0f});
    engine.createObject(std::string(names::CenterPoint), enemy)->transform().setPosition(Vec2{6.0f, 0.0f});
    HealthScript* health = finish(enemy, 1);
    auto* cam = camObject->addComponent<CameraScript>();
    cam->rosterEnemies.emplace_back(enemy);
    auto* slow = engine.createObject("SlowMotion")->addComponent<SlowMotionScript>();
    engine.endConstruction();
    player->setTag(tags::Player);
    engine.frame();
    // Slow motion and time scale are put back to normal after the first frame, so the 0.01
    // expected below has to come from the death.
    slow->camstart = false;
    engine.time().setTimeScale(1.0f);
    engine.frame();
    // Without this check, a target that was never found would pass as one removed by the death. No
    // frame runs after changeHealth, so the removal must happen within that call.
    ASSERT_TRUE(cam->targets()[0]);
    health->changeHealth(1);
    EXPECT_TRUE(health->deathed);
    EXPECT_FALSE(cam->targets()[0]);
    EXPECT_TRUE(slow->slowingDown());
    EXPECT_EQ(engine.time().timeScale(), 0.01f);
}

TEST_F(DeathOnCamera, ARevivedPlayerStartsAGlide) {
    BadLogic::pause = false;
    engine.beginConstruction();
    GameObject* camObject = engine.createObject("Main Camera");
    camObject->addComponent<engine::Camera>();
    auto* cam = camObject->addComponent<CameraScript>();
    GameObject* player = fighter("Player", "Player", layers::Player1, {0.0f, 0.0f});
    engine.createObject(std::string(names::FollowPoint), player);
    HealthScript* health = finish(player, 1);
    engine.endConstruction();
    player->setTag(tags::Player);
    engine.frame();
    ASSERT_TRUE(cam->styleA) << "the opening glide";
    EXPECT_EQ(camObject->transform().position().z, -10.0f) << "from an object placed at z 0";
    for (int i = 0; i < 120 && cam->styleA; ++i) engine.frame();
    ASSERT_FALSE(cam->styleA);
    health->changeHealth(1);
    health->RevivePlayer();
    // At 1/60 s a frame, 29 frames are 0.483 s and 31 are 0.517 s, which puts the two checks on
    // either side of the half second.
    engine.runFrames(29);
    EXPECT_FALSE(cam->styleA) << "not before 0.5 s of real time";
    engine.runFrames(2);
    EXPECT_TRUE(cam->styleA);
}

TEST_F(FightCamera, EveryGlideFadesTheOldTelevisionOverlayOut) {
    GameObject* canvas = engine.createObject("CanvasOldTV");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    OldTVScript* tv = screens::buildOldTV(canvas);
    GameObject* overlay = &tv->gameObject();
    build();
    // Assigned before the first frame, so that the opening glide already has an overlay to play.
    cam->OldTV = tv;
    ASSERT_FALSE(overlay->activeSelf());
    engine.time().setTimeScale(0.0f);  // the fight is frozen at its opening: the fade runs on real time
    engine.runFrames(2);
    ASSERT_TRUE(overlay->activeSelf()) << "the opening glide plays it";
    float early = overlay->getComponent<RectTransform>()->alpha;
    engine.runFrames(12);
    float later = overlay->getComponent<RectTransform>()->alpha;
    EXPECT_GT(early, later);
    EXPECT_GT(later, 0.0f);
    engine.runFrames(40);
    EXPECT_FALSE(overlay->activeSelf()) << "hidden at the end of the fade";

    engine.time().setTimeScale(1.0f);
    // The camera must be following again, so that the removal starts a new glide and does not just
    // redirect the current one.
    untilFollowing();
    cam->_RemoveTarger(centre(1)->instanceId());
    engine.runFrames(2);
    EXPECT_TRUE(overlay->activeSelf()) << "a new glide plays it again";
}

}  // namespace
