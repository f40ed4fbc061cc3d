// The leg fixer: two upper legs whose strike points come closer than 0.9 are pushed apart,
// away from where the other leg stood at set-up, at most once per 0.5 s of real time.
#include "combat/FixLegContact.h"
#include "engine/physics/Joint2D.h"
#include "tests/combat/CombatFixture.h"

using namespace engine;
using combat_test::CombatWorld;

namespace {

struct Legs : CombatWorld {
    SwapColorOnHit* left = nullptr;
    SwapColorOnHit* right = nullptr;
    SwapColorOnHit* leftLower = nullptr;
    SwapColorOnHit* rightLower = nullptr;
    FixLegContact* fixer = nullptr;

    // Upper legs side by side `apart` units, lower legs below them, all small enough that no
    // two pieces touch.
    explicit Legs(float apart) {
        engine.beginConstruction();
        GameObject* root = fighter("Player", "Player", layers::Player1, {0.0f, 5.0f});
        auto leg = [&](std::string_view name, const char* tag, const char* attack, Vec2 at) {
            SwapColorOnHit* part = addPart(root, {std::string(name), tag, attack, at});
            part->transform().setLocalScale({0.2f, 0.2f});
            if (!part->gameObject().findChild(names::PointForce)) {
                engine.createObject(std::string(names::PointForce), &part->gameObject());
            }
            return part;
        };
        left = leg(names::UpperLegLeft, "LEG", "", {0.0f, 0.0f});
        right = leg(names::UpperLegRight, "LEG", "", {apart, 0.0f});
        leftLower = leg(names::LowerLegLeft, "", "Attack", {0.0f, -1.0f});
        rightLower = leg(names::LowerLegRight, "", "Attack", {apart, -1.0f});
        finish(root);
        engine.endConstruction();
        fixer = left->getComponent<FixLegContact>();
        // Without the knees each piece shows its own push.
        for (SwapColorOnHit* lower : {leftLower, rightLower}) lower->getComponent<HingeJoint2D>()->setEnabled(false);
    }
    // Puts the legs back where they were, at rest, so that they stay too close.
    void holdStill(float apart) {
        const std::pair<SwapColorOnHit*, Vec2> places[] = {
            {left, {0, 0}}, {right, {apart, 0}}, {leftLower, {0, -1}}, {rightLower, {apart, -1}}};
        for (auto [part, at] : places) {
            part->rg2d->setPosition(at);
            part->rg2d->setVelocity({0, 0});
            part->rg2d->setAngularVelocity(0);
        }
    }
};

TEST(FixLegContact, PushesTheLegsApartBelowTheRangeOncePerHalfSecond) {
    struct Case {
        float apart;
        int pushes;  // in 1.2 s of real time with the legs held too close
    };
    for (const Case& c : {Case{0.9f, 0}, Case{0.89f, 3}, Case{0.5f, 3}}) {
        SCOPED_TRACE(c.apart);
        Legs legs(c.apart);
        ASSERT_NE(legs.fixer, nullptr);
        int pushes = 0;
        for (int frame = 0; frame < 72; ++frame) {
            legs.holdStill(c.apart);
            legs.engine.frame();
            Vec2 l = legs.left->rg2d->velocity();
            Vec2 r = legs.right->rg2d->velocity();
            if (l.length() > 0.01f) {
                ++pushes;
                EXPECT_LT(l.x, 0.0f) << "the left leg goes left";
                EXPECT_GT(r.x, 0.0f) << "the right leg goes right";
                EXPECT_LT(legs.leftLower->rg2d->velocity().x, 0.0f);
                EXPECT_GT(legs.rightLower->rg2d->velocity().x, 0.0f);
            }
        }
        EXPECT_EQ(pushes, c.pushes);
    }
}

TEST(FixLegContact, StopsWhileTheLeftLegIsDisabled) {
    Legs legs(0.5f);
    legs.left->setEnabled(false);
    for (int frame = 0; frame < 30; ++frame) {
        legs.holdStill(0.5f);
        legs.engine.frame();
        EXPECT_LT(legs.right->rg2d->velocity().length(), 0.01f);
    }
}

}  // namespace
