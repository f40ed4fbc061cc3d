#include "content/FighterTemplate.h"

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/MovementScript.h"
#include "frame/SetupScript.h"
#include "frame/Vocabulary.h"

using engine::Vec2;

namespace {

// The root sits at the chest and is scaled so that the centre point's place under it,
// (0, -2.71) in its own units, falls at the hip.
constexpr Vec2 kRootOffset{0.0f, 0.9f};
constexpr float kRootScale = 0.33f;
constexpr float kCentreLocalY = -2.71f;

constexpr PartLayout kParts[] = {
    {"HeadPlayer", {0.0f, 1.62f}, {0.5f, 0.5f}, 0.6f, "1Quad_Nect ", 12.0f, true, 3},
    {"1Quad_Nect ", {0.0f, 1.26f}, {0.12f, 0.26f}, 0.2f, "2Quad_NECT (2)_1_top", 18.0f, false, 1},
    {"2Quad_NECT (2)_1_top", {0.0f, 0.84f}, {0.3f, 0.62f}, 1.0f, "root", 9.0f, false, 2},
    {"1Quad_Nect (1)_2_bot", {0.0f, 0.27f}, {0.28f, 0.56f}, 1.0f, "2Quad_NECT (2)_1_top", 9.0f, false, 2},
    {"2Quad_Hand_Left", {-0.06f, 0.72f}, {0.12f, 0.5f}, 0.4f, "2Quad_NECT (2)_1_top", 4.0f, false, 0},
    {"2Quad_Hand_Left (1)", {-0.06f, 0.24f}, {0.11f, 0.48f}, 0.35f, "2Quad_Hand_Left", 9.0f, false, 0},
    {"2Quad_Hand_Right", {0.06f, 0.72f}, {0.12f, 0.5f}, 0.4f, "2Quad_NECT (2)_1_top", 4.0f, false, 4},
    {"2Quad_Hand_Right(1)", {0.06f, 0.24f}, {0.11f, 0.48f}, 0.35f, "2Quad_Hand_Right", 9.0f, false, 4},
    {"3Quad_Leg_Left", {-0.05f, -0.3f}, {0.14f, 0.6f}, 0.6f, "1Quad_Nect (1)_2_bot", 8.0f, false, 0},
    {"3Quad_Leg_Left (1)", {-0.05f, -0.9f}, {0.13f, 0.6f}, 0.5f, "3Quad_Leg_Left", 6.0f, false, 0},
    {"3Quad_Leg_Right", {0.05f, -0.3f}, {0.14f, 0.6f}, 0.6f, "1Quad_Nect (1)_2_bot", 8.0f, false, 4},
    {"3Quad_Leg_Right (1)", {0.05f, -0.9f}, {0.13f, 0.6f}, 0.5f, "3Quad_Leg_Right", 6.0f, false, 4},
};

Vec2 mirrored(Vec2 v, bool facingLeft) { return facingLeft ? Vec2{-v.x, v.y} : v; }

// A limb's object is scaled to half its length so that local y = 1 is its top end, which
// is where the knee hinge's anchor (0, 0.9678) sits.
engine::GameObject* makePart(engine::Engine& e, engine::GameObject* root, const PartLayout& p, Vec2 hip,
                             bool facingLeft) {
    engine::GameObject* part = e.createObject(p.name);
    part->transform().setPosition(hip + mirrored(p.center, facingLeft));
    part->transform().setLocalScale({p.size.x, p.size.y * 0.5f});
    part->setParent(root, true);
    auto* body = part->addComponent<engine::Rigidbody2D>();
    body->setMass(p.mass);
    body->setAngularDrag(0.5f);
    part->addComponent<engine::BoxCollider2D>()->setSize({1.0f, 2.0f});
    return part;
}

void joinParts(engine::GameObject* root) {
    for (const PartLayout& p : kParts) {
        if (std::strlen(p.jointTo) == 0) continue;
        engine::GameObject* part = root->findChild(p.name);
        engine::GameObject* other = std::strcmp(p.jointTo, "root") == 0 ? root : root->findChild(p.jointTo);
        auto* joint = part->addComponent<engine::FixedJoint2D>();
        joint->setConnectedBody(other->getComponent<engine::Rigidbody2D>());
        joint->setFrequency(p.frequency);
        joint->setDampingRatio(1.0f);
    }
    // Knees: the lower legs also hinge on the upper legs.
    struct Knee {
        const char* lower;
        const char* upper;
        float min;
        float max;
    };
    for (const Knee& k : {Knee{"3Quad_Leg_Left (1)", "3Quad_Leg_Left", -10.0f, 43.0f},
                          Knee{"3Quad_Leg_Right (1)", "3Quad_Leg_Right", -43.0f, 10.0f}}) {
        engine::GameObject* lower = root->findChild(k.lower);
        auto* hinge = lower->addComponent<engine::HingeJoint2D>();
        hinge->setAnchor({0.0f, 0.9678017f});
        hinge->setLimits(k.min, k.max);
        hinge->setUseLimits(true);
        hinge->setConnectedBody(root->findChild(k.upper)->getComponent<engine::Rigidbody2D>());
    }
}

}  // namespace

const PartLayout* fighterParts(std::size_t& count) {
    count = std::size(kParts);
    return kParts;
}

engine::GameObject* buildFighter(engine::Engine& e, const FighterSpec& spec, Vec2 hip) {
    e.beginConstruction();
    engine::GameObject* root = e.createObject(spec.name);
    root->setTag(spec.rootTag);
    root->transform().setPosition(hip + kRootOffset);
    root->transform().setLocalScale({kRootScale, kRootScale});

    auto* setup = root->addComponent<SetupScript>();
    setup->colorNormal = spec.colorNormal;
    setup->colorHit = spec.colorHit;
    setup->coloHitA = spec.coloHitA;
    setup->nameLayer_body = spec.sideName;
    setup->timedelay = spec.timedelay;
    setup->fix_nameOfLayer = spec.layer;
    setup->autoAttack = spec.autoAttack;
    setup->ratioAttack = spec.ratioAttack;

    // The main body: a small core inside the upper trunk that steering turns and pushes.
    auto* mainBody = root->addComponent<engine::Rigidbody2D>();
    mainBody->setMass(1.0f);
    mainBody->setAngularDrag(0.5f);
    root->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.8f});

    for (const PartLayout& p : kParts) makePart(e, root, p, hip, spec.facingLeft);
    joinParts(root);

    engine::GameObject* centre =
        e.createObject(std::string(spec.control == FighterControl::Idle ? names::CenterPoint : names::FollowPoint), root);
    centre->transform().setLocalPosition({0.0f, kCentreLocalY, 0.0f});

    auto* movement = root->addComponent<MovementScript>();
    movement->rigi2d = mainBody;
    movement->moveSpeed = spec.moveSpeed;
    movement->power = spec.power;
    movement->timeLockControl = spec.timeLockControl;
    e.endConstruction();
    return root;
}

engine::Template fighterTemplate(FighterSpec spec) {
    return {spec.name, [spec](engine::Engine& e) { return buildFighter(e, spec, {0.0f, 0.0f}); }};
}
