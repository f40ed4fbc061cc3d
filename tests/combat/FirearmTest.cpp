// Firearms and bullets: the pool's choice of bullet and its limit, the shot sequence and the
// machine pistol's burst, the fixed interval of each weapon, firing only while held, bullets
// against body parts of either side and against platforms, and game time throughout.
#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/BulletPistol.h"
#include "combat/BulletPoolingManager.h"
#include "combat/PistolWeaponScript.h"
#include "combat/StickWeaponScript.h"
#include "content/BulletTemplates.h"
#include "content/SceneAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Joint2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/SlowMotionScript.h"
#include "tests/combat/CombatFixture.h"
#include "frame/StoredKeys.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"

using namespace engine;
using combat_test::CombatWorld;
using combat_test::kFrame;

namespace {

// Runs pooled bullets and firearms through engine frames and judges them by their public state.
// Firearms sets up a world with one pool, and firearm() adds weapons to it. A shot starts from a
// held weapon's own count, from _Shoot, or straight from _ChooseBullet. runAndCollectShots turns
// changes in the bullets' shooted flags into timed shots, and framesBetween turns those into gaps
// in frames. The pool fills itself in the first frame, so a test has to run a frame before it
// reads pool->go or calls _ChooseBullet.
constexpr float kSpeed = 12.0f;

// Serves both as a base for fixtures and as a plain local object, so a test can build a second,
// fresh world beside its own or choose another pool size.
struct Firearms : CombatWorld {
    BulletPoolingManager* pool = nullptr;

    // Runs no frame itself. The template bullet, the count and the audio source are therefore all
    // in place when the pool is built in the first frame.
    explicit Firearms(int numberBullet = 8) {
        AudioSystem& audio = AudioSystem::of(engine);
        audio.setRecording(true);
        GameObject* root = engine.createObject("BulletPool");
        pool = root->addComponent<BulletPoolingManager>();
        pool->prefBullet = bulletTemplate(kSpeed);
        pool->numberBullet = numberBullet;
        auto* source = engine.createObject("adShot", root)->addComponent<AudioSource>();
        // The clip is silent but carries the name that shotSounds() looks for, so shots can be
        // counted without real audio.
        source->setClip(audio.addSilentClip(std::string(clipNames::Shot), 0.2));
        pool->ad = source;
    }

    // A firearm like the templates' ones: body, collider, disabled weld, melee script, and the
    // barrel points along its x axis (rear, front, kick) with the muzzle flash at the front.
    // Its body is kinematic unless `loose`, so the recoil does not move it: it stays put as in a
    // firm hand.
    PistolWeaponScript* firearm(Vec2 at, float angle, bool mac10 = false, bool loose = false) {
        GameObject* root = engine.createObject(mac10 ? "MachinePistol" : "Pistol");
        root->setTag(tags::Weapon_Stick);
        root->transform().setPosition(at);
        root->transform().setRotation(angle);
        auto* body = root->addComponent<Rigidbody2D>();
        body->setBodyType(loose ? BodyType::Dynamic : BodyType::Kinematic);
        // Without gravity, the velocity of a loose weapon shows the pull and the kick and nothing
        // else.
        body->setGravityScale(0.0f);
        root->addComponent<BoxCollider2D>()->setSize({0.6f, 0.2f});
        root->addComponent<FixedJoint2D>()->setEnabled(false);
        auto* stick = root->addComponent<StickWeaponScript>();
        // The offset is local, so the points turn with the weapon: at x = -5 and 180 degrees,
        // PosEnd at 0.6 lies at x = -5.6, and the barrel faces left.
        auto point = [&](const char* name, float x) {
            GameObject* o = engine.createObject(name, root);
            o->transform().setLocalPosition({x, 0.0f, 0.0f});
            return o;
        };
        auto* pistol = root->addComponent<PistolWeaponScript>();
        pistol->MAC10 = mac10;
        pistol->Stick = stick;
        pistol->posStart = point("PosStart", 0.1f);
        pistol->posEnd = point("PosEnd", 0.6f);
        // The kick direction is this point minus the weapon's own position, which is (1, 0) for a
        // weapon at angle 0.
        pistol->posDirectionAdForce = point("PosForce", 1.0f);
        GameObject* muzzle = point("Muzzle", 0.7f);
        pistol->sprMuzz = muzzle->addComponent<SpriteRenderer>();
        return pistol;
    }

    // Sets the melee script's flag directly, so a test needs no hand or joint to make a weapon
    // count as held.
    static void hold(PistolWeaponScript* pistol, bool held) { pistol->Stick->used = held; }

    // Counts since recording began, over all weapons of this world. A test that shares the world
    // between cases has to compare with an earlier count.
    int shotSounds() const {
        const auto& started = AudioSystem::of(const_cast<engine::Engine&>(engine)).started();
        return static_cast<int>(std::count_if(started.begin(), started.end(),
                                              [](const StartedClip& s) { return s.clip == clipNames::Shot; }));
    }

    // The game times at which bullets left their barrels, per frame.
    struct Shot {
        double gameTime;
        Vec2 from;
    };
    // A shot is a shooted flag that is down at the end of one frame and up at the end of the next.
    // A bullet that is spent and fired again within a single frame would not be counted.
    std::vector<Shot> runAndCollectShots(int frames) {
        std::vector<Shot> shots;
        std::vector<bool> wasFlying;
        // Bullets already in flight when the call starts are noted here, so they are not taken for
        // new shots.
        for (const auto& bullet : pool->bulletPistol) wasFlying.push_back(bullet->shooted);
        for (int f = 0; f < frames; ++f) {
            engine.frame();
            wasFlying.resize(pool->go.size(), false);  // the pool is built in the first frame
            for (std::size_t i = 0; i < pool->go.size(); ++i) {
                bool flying = pool->bulletPistol[i]->shooted;
                if (flying && !wasFlying[i]) shots.push_back({engine.time().time(), pool->go[i]->transform().position().xy()});
                wasFlying[i] = flying;
            }
        }
        return shots;
    }

    // Gives one gap fewer than there are shots; none or one shot gives an empty list. Times 0.9
    // and 1.0 differ by 0.1 s, which rounds to 6 frames.
    static std::vector<int> framesBetween(const std::vector<Shot>& shots) {
        std::vector<int> gaps;
        // Starting at 1 and looking back avoids size() - 1, which would wrap round for an empty
        // list.
        for (std::size_t i = 1; i < shots.size(); ++i) {
            gaps.push_back(static_cast<int>(std::lround((shots[i].gameTime - shots[i - 1].gameTime) / kFrame)));
        }
        return gaps;
    }
};

struct FirearmFixture : ::testing::Test, Firearms {};

TEST(BulletPool, TakesTheFirstFreeBulletInOrderAndDropsShotsWhenAllFly) {
    Firearms world(3);
    BulletPoolingManager* pool = world.pool;
    world.engine.frame();
    ASSERT_EQ(BulletPoolingManager::Instance.get(), pool);
    ASSERT_EQ(pool->go.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(pool->go[i]->activeSelf());
        EXPECT_EQ(pool->go[i]->name(), "Bullet");
    }
    EXPECT_EQ(pool->inFlight(), 0);

    for (int i = 0; i < 3; ++i) {
        // The starts lie one unit apart in y and fly in parallel, so the three bullets keep clear
        // of one another.
        pool->_ChooseBullet({0.0f, static_cast<float>(i), 0.0f}, {1.0f, 0.0f, 0.0f});
        EXPECT_TRUE(pool->bulletPistol[static_cast<std::size_t>(i)]->shooted) << "bullet " << i << " in creation order";
    }
    EXPECT_EQ(pool->inFlight(), 3);
    // Two frames carry the bullets away from their starting points. No frame runs between the
    // snapshot and the fourth call, so a changed position could only come from that call.
    world.engine.runFrames(2);
    std::vector<Vec2> before;
    for (auto& bullet : pool->go) before.push_back(bullet->transform().position().xy());
    pool->_ChooseBullet({-5.0f, -5.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(pool->inFlight(), 3) << "a full pool fires nothing";
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(pool->go[i]->transform().position().xy(), before[i]) << "none is taken back";

    // Only the middle slot becomes free, so the next shot has to find it between two bullets that
    // are still flying.
    pool->go[1]->setActive(false);
    EXPECT_FALSE(pool->bulletPistol[1]->shooted) << "deactivation ends the flight";
    pool->_ChooseBullet({-5.0f, -5.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(pool->inFlight(), 3);
    EXPECT_TRUE(pool->bulletPistol[1]->shooted);
    EXPECT_EQ(pool->go[1]->transform().position().xy(), Vec2(-5.0f, -5.0f)) << "the freed bullet is the one reused";
    EXPECT_NEAR(pool->go[1]->transform().rotation(), 90.0f, 1e-3f) << "turned along the direction";
}

// The shot sound follows the stored sound switch, read when the pool is built.
TEST(BulletPool, TheShotSoundIsMutedUnlessTheSoundSwitchIsOn) {
    testing_support::InstalledStore store;
    for (int sound : {0, 1}) {
        PlayerPrefs::SetInt(StoredKeys::SOUND, sound);
        // The world is built after the switch is stored, because the pool reads it in the first
        // frame. A new world for each value also starts the sound count at 0.
        Firearms world;
        world.engine.frame();
        EXPECT_EQ(world.pool->ad->mute(), sound != 1) << "SOUND = " << sound;
        world.pool->playSound();
        EXPECT_EQ(world.shotSounds(), 1) << "a muted shot still counts as played";
    }
}

TEST_F(FirearmFixture, APistolFiresOneBulletAndAMachinePistolThreeATenthApartWithOneSound) {
    struct Case {
        bool mac10;
        std::size_t bullets;
    };
    for (Case c : {Case{false, 1}, Case{true, 3}}) {
        SCOPED_TRACE(c.mac10 ? "machine pistol" : "pistol");
        // Both cases share one world, so the machine pistol stands at y = 3, clear of the pistol
        // at y = 0. The pistol is never held, so it adds no shots to the second case.
        PistolWeaponScript* gun = firearm({0.0f, 3.0f * static_cast<float>(c.mac10)}, 0.0f, c.mac10);
        engine.frame();
        EXPECT_FALSE(gun->sprMuzz->enabled()) << "the flash is hidden before the first frame";
        int soundsBefore = shotSounds();
        double started = engine.time().time();
        // Called directly, the sequence starts at once, without the weapon being held and without
        // waiting for its interval.
        gun->_Shoot();
        // 90 frames are 1.5 s, enough for the last bullet of a burst at about 0.9 + 2 * 0.1 = 1.1
        // s and for the flash to go out.
        std::vector<Shot> shots = runAndCollectShots(90);
        ASSERT_EQ(shots.size(), c.bullets);
        EXPECT_EQ(shotSounds() - soundsBefore, 1);
        // Pull back 0.8 s, the end of the kick's frame, 0.1 s: the first bullet about 0.9 s on.
        EXPECT_NEAR(shots[0].gameTime - started, 0.9, 2.5 * kFrame);
        for (int gap : framesBetween(shots)) EXPECT_NEAR(gap, 6, 1) << "0.1 s at 60 frames a second";
        // The tolerance of 0.05 is less than the 0.2 units a bullet covers in a frame (12 / 60),
        // so the position must be the one from before its first step.
        for (const Shot& s : shots) EXPECT_NEAR(s.from.x, 0.6f, 0.05f) << "from the barrel's front";
        EXPECT_FALSE(gun->sprMuzz->enabled()) << "the flash is hidden after the sequence";
    }
}

// The sequence pulls the weapon back against its kick direction, then 0.8 s later kicks it
// forward as hard: a weapon free to move gets going backwards, and the kick stops it again.
TEST_F(FirearmFixture, TheSequencePullsBackThenKicksAlongThePointOfForce) {
    PistolWeaponScript* gun = firearm({0.0f, 0.0f}, 0.0f, false, true);
    Rigidbody2D* body = gun->getComponent<Rigidbody2D>();
    engine.frame();
    Vec2 kick = (gun->posDirectionAdForce->transform().position() - gun->transform().position()).xy();
    gun->_Shoot();
    engine.runFrames(2);
    Vec2 pulled = body->velocity();
    // A negative dot product means the velocity points against the kick; the cross product near 0
    // below means it has no sideways share.
    EXPECT_LT(pulled.x * kick.x + pulled.y * kick.y, 0.0f) << "pulled back";
    EXPECT_NEAR(pulled.x * kick.y - pulled.y * kick.x, 0.0f, 1e-3f) << "along the kick direction";
    // 2 + 40 frames are 0.7 s, still short of the kick. The next 12 bring it to 54 frames, or 0.9
    // s, just past it.
    engine.runFrames(40);
    EXPECT_EQ(body->velocity(), pulled) << "no kick before 0.8 s";
    engine.runFrames(12);
    EXPECT_NEAR(body->velocity().length(), 0.0f, 1e-3f) << "the kick matches the pull";
}

TEST_F(FirearmFixture, TheIntervalIsDrawnOnceAndKeptWhileTwoWeaponsDiffer) {
    // One fires to the left from x = -5, the other to the right from x = 5.
    PistolWeaponScript* left = firearm({-5.0f, 0.0f}, 180.0f);
    PistolWeaponScript* right = firearm({5.0f, 0.0f}, 0.0f);
    hold(left, true);
    hold(right, true);
    // Nine seconds give each weapon time for at least four shots, which the checks below demand.
    std::vector<Shot> shots = runAndCollectShots(60 * 9);
    float drawnLeft = left->timeShoot;
    float drawnRight = right->timeShoot;
    for (float drawn : {drawnLeft, drawnRight}) {
        EXPECT_GE(drawn, PistolWeaponScript::kTimeShootMin);
        EXPECT_LE(drawn, PistolWeaponScript::kTimeShootMax);
    }
    std::vector<Shot> fromLeft;
    std::vector<Shot> fromRight;
    // The barrels' fronts lie at x = -5.6 and x = 5.6 and the bullets leave outwards, so the sign
    // of x tells which weapon fired.
    for (const Shot& s : shots) (s.from.x < 0.0f ? fromLeft : fromRight).push_back(s);
    // Four shots make three gaps, enough to show that they repeat. It has to be an ASSERT, since
    // gapsLeft[0] below would otherwise read from an empty list.
    ASSERT_GE(fromLeft.size(), 4u);
    ASSERT_GE(fromRight.size(), 4u);
    auto gapsLeft = framesBetween(fromLeft);
    auto gapsRight = framesBetween(fromRight);
    EXPECT_EQ(std::count(gapsLeft.begin(), gapsLeft.end(), gapsLeft[0]), static_cast<long>(gapsLeft.size()));
    EXPECT_EQ(std::count(gapsRight.begin(), gapsRight.end(), gapsRight[0]), static_cast<long>(gapsRight.size()));
    // A shot can only fall on a frame, so the measured gap may differ from the drawn interval by
    // up to one frame.
    EXPECT_NEAR(gapsLeft[0] * kFrame, drawnLeft, kFrame + 1e-4f) << "one shot per interval";
    EXPECT_NEAR(gapsRight[0] * kFrame, drawnRight, kFrame + 1e-4f);
    EXPECT_NE(gapsLeft[0], gapsRight[0]) << "each weapon draws its own interval";
    EXPECT_EQ(left->timeShoot, drawnLeft) << "kept for the weapon's life";

    // The same seed draws the same intervals.
    Firearms again;
    // The weapons are created in the same order as above, so each draw is compared with that of
    // its counterpart.
    PistolWeaponScript* leftAgain = again.firearm({-5.0f, 0.0f}, 180.0f);
    PistolWeaponScript* rightAgain = again.firearm({5.0f, 0.0f}, 0.0f);
    again.engine.frame();
    EXPECT_EQ(leftAgain->timeShoot, drawnLeft);
    EXPECT_EQ(rightAgain->timeShoot, drawnRight);
}

TEST_F(FirearmFixture, OnlyAHeldFirearmCountsAndADroppedOneFinishesItsSequence) {
    PistolWeaponScript* gun = firearm({0.0f, 0.0f}, 0.0f);
    EXPECT_TRUE(runAndCollectShots(60 * 4).empty()) << "lying free it never fires";
    EXPECT_EQ(gun->timer, 0.0f);

    hold(gun, true);
    // Held until a sequence begins: the count goes back to 0.
    bool began = false;
    for (int frames = 0; !began && frames < 200; ++frames) {
        float before = gun->timer;
        engine.frame();
        // The timer only falls when a sequence begins, so a drop between two frames marks the
        // start. The loop gives up after 200 frames, and the ASSERT then ends the test.
        began = gun->timer < before;
    }
    ASSERT_TRUE(began);
    hold(gun, false);
    float timerAtDrop = gun->timer;
    std::vector<Shot> shots = runAndCollectShots(60 * 5);
    EXPECT_EQ(shots.size(), 1u) << "the sequence under way fires its bullet, and no other starts";
    EXPECT_EQ(gun->timer, timerAtDrop) << "no counting while free";

    hold(gun, true);
    // Exactly one shot means that the interval plus about 0.9 s of sequence fits into 3 s and a
    // second shot does not. Longer or shorter intervals would need another span here.
    EXPECT_EQ(runAndCollectShots(60 * 3).size(), 1u) << "held again, it fires again";
}

// Bullets hurt whichever side they reach, through the spikes rule: the player's part with the
// slow-down of a damaging hit, an enemy's part without it; the bullet is spent in that contact.
struct BulletHitCase {
    const char* name;
    bool playerPart;
    const char* nameTag;
    int damage;
    bool slows;
};

class BulletHits : public ::testing::TestWithParam<BulletHitCase>, public Firearms {};

TEST_P(BulletHits, HurtThePartItReachesAndIsSpentInTheSameContact) {
    const BulletHitCase& c = GetParam();
    GameObject* cameraObject = engine.createObject("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->addComponent<Camera>();
    auto* slow = cameraObject->addComponent<SlowMotionScript>();
    engine.beginConstruction();
    GameObject* root = c.playerPart ? fighter("Player", "Player", layers::Player1, {0.0f, 0.0f})
                                    : fighter("Enemy", "Enemy", layers::Enemy1, {0.0f, 0.0f});
    // At 12 units a second the bullet needs about 20 frames to cover the 4 units to the part, well
    // within the loop's 120.
    SwapColorOnHit* part = addPart(root, {"target", c.nameTag, "", {4.0f, 0.0f}});
    HealthScript* health = finish(root);
    engine.endConstruction();
    engine.frame();
    // Start-up may leave the camera script active or time slowed. Clearing both lets the bullet
    // fly at normal speed and ties the slow-down checked at the end to the hit.
    slow->camstart = false;
    engine.time().setTimeScale(1.0f);

    pool->_ChooseBullet({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    GameObject* bullet = pool->go[0].get();
    int frames = 0;
    while (health->dame == 0 && frames < 120) {
        engine.frame();
        ++frames;
        // The bullet must still be active after each frame without damage. In the frame that hurts
        // it is already spent, so the check is skipped there.
        if (health->dame == 0) {
            ASSERT_TRUE(bullet->activeSelf()) << "in flight until it hits";
        }
    }
    EXPECT_EQ(health->dame, c.damage);
    EXPECT_FALSE(bullet->activeSelf()) << "deactivated in the contact that hurt";
    EXPECT_FALSE(pool->bulletPistol[0]->shooted);
    EXPECT_EQ(pool->inFlight(), 0);
    ASSERT_EQ(health->hits.size(), 1u);
    EXPECT_EQ(health->hits[0].rule, 'A');
    EXPECT_EQ(health->hits[0].otherName(), "Bullet");
    EXPECT_EQ(slow->slowingDown(), c.slows);
    EXPECT_TRUE(part->blockdame);
}

// The part sets the damage, 2 for a head and 1 for an arm or body, whichever side it belongs to.
// The side alone decides whether time slows.
INSTANTIATE_TEST_SUITE_P(Sides, BulletHits,
                         ::testing::Values(BulletHitCase{"PlayerHead", true, "HEAD", 2, true},
                                           BulletHitCase{"PlayerArm", true, "ARM", 1, true},
                                           BulletHitCase{"EnemyHead", false, "HEAD", 2, false},
                                           BulletHitCase{"EnemyBody", false, "BODY", 1, false}),
                         testing_support::CaseName{});

// Two parts that overlap (at a joint) are reached in the same physics step: the first hit
// spends the bullet, so the second part's contact with it never begins.
TEST_F(FirearmFixture, ABulletSpentOnOnePartHurtsNoOtherPartItReachedInTheSameStep) {
    engine.beginConstruction();
    GameObject* root = fighter("Enemy", "Enemy", layers::Enemy1, {0.0f, 0.0f});
    // The parts sit 0.1 above and below the line of flight at the same x, so the bullet meets both
    // at once. Each would cost 1, so a second hit would show as damage 2.
    addPart(root, {"upper", "BODY", "", {4.0f, 0.1f}});
    addPart(root, {"lower", "BODY", "", {4.0f, -0.1f}});
    HealthScript* health = finish(root);
    engine.endConstruction();
    engine.frame();
    pool->_ChooseBullet({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    for (int frames = 0; frames < 60 && pool->inFlight() > 0; ++frames) engine.frame();
    EXPECT_EQ(pool->inFlight(), 0);
    EXPECT_EQ(health->dame, 1);
    EXPECT_EQ(health->hits.total(), 1u);
}

TEST_F(FirearmFixture, ABulletFliesThroughWhatIsNotAPlatformAndStopsAtOne) {
    taggedBox(tags::Weapon_Stick, {3.0f, 0.0f});
    taggedBox(tags::platform, {8.0f, 0.0f});
    engine.frame();
    pool->_ChooseBullet({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    GameObject* bullet = pool->go[0].get();
    // Read before each frame, so after the loop it holds the last position in flight, whatever
    // happens to the bullet's position once it is spent.
    float lastX = 0.0f;
    int frames = 0;
    while (bullet->activeSelf() && frames < 120) {
        lastX = bullet->transform().position().x;
        engine.frame();
        ++frames;
    }
    EXPECT_FALSE(bullet->activeSelf()) << "a platform ends the flight";
    EXPECT_FALSE(pool->bulletPistol[0]->shooted);
    EXPECT_GT(lastX, 6.5f) << "past the loose weapon, up to the platform";
    EXPECT_LT(lastX, 8.0f);
    EXPECT_NEAR(bullet->transform().position().y, 0.0f, 1e-4f) << "not deflected";
}

TEST(FirearmTime, SlowMotionSlowsTheFiringAndTheBulletsAlike) {
    struct Run {
        int framesToFirstShot;
        float flownIn30Frames;
    };
    // Each run has a fresh world, so both weapons draw the same interval and only the time scale
    // differs.
    auto run = [](float scale) {
        Firearms world;
        world.engine.time().setTimeScale(scale);
        // The physics step shrinks with the time scale, which keeps one step to a frame: at 0.25
        // both are 1/240 s of game time.
        world.engine.time().setFixedDeltaTime(scale * kFrame);
        PistolWeaponScript* gun = world.firearm({0.0f, 0.0f}, 0.0f);
        Firearms::hold(gun, true);
        Run result{0, 0.0f};
        BulletPistol* first = nullptr;
        while (!first && result.framesToFirstShot < 2000) {
            world.engine.frame();
            ++result.framesToFirstShot;
            if (world.pool->bulletPistol[0]->shooted) first = world.pool->bulletPistol[0].get();
        }
        // Without a shot within 2000 frames the distance stays 0, and the checks below fail
        // instead of a null pointer being used.
        if (!first) return result;
        float from = first->transform().position().x;
        world.engine.runFrames(30);
        result.flownIn30Frames = first->transform().position().x - from;
        return result;
    };
    Run normal = run(1.0f);
    Run slowed = run(0.25f);
    // With only a few frames to the first shot, a single frame of rounding could shift the ratio
    // by more than the 0.1 allowed below.
    ASSERT_GT(normal.framesToFirstShot, 60);
    EXPECT_NEAR(static_cast<float>(slowed.framesToFirstShot) / static_cast<float>(normal.framesToFirstShot), 4.0f, 0.1f);
    // 30 physics steps either way, give or take the one a frame's rounding may shift.
    EXPECT_NEAR(normal.flownIn30Frames, kSpeed * 30 * kFrame, kSpeed * kFrame * 1.01f);
    // At normal speed 30 frames cover 12 * 30 / 60 = 6 units, at a quarter 1.5. The tolerance is
    // about one slowed step, 0.05 units.
    EXPECT_NEAR(slowed.flownIn30Frames, normal.flownIn30Frames * 0.25f, kSpeed * kFrame * 0.26f);
}

}  // namespace
