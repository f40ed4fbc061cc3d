#pragma once
// Small fight scenes for combat tests: fighters reduced to a root (main body, set-up,
// movement, health) and only the parts a test needs, placed so that two parts touch at the
// next physics step. No gravity; one physics step per frame. CombatWorld is the scene alone,
// for tests that make a fresh one per case.
#include <gtest/gtest.h>

#include <string>

#include "combat/HealthScript.h"
#include "combat/SwapColorOnHit.h"
#include "content/CombatTemplates.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/MovementScript.h"
#include "frame/BadLogic.h"
#include "frame/SetupScript.h"
#include "frame/Vocabulary.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"

namespace combat_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPartSize = 0.5f;
// Parts placed this far apart overlap a little, so their contact begins at the next step.
constexpr float kTouching = kPartSize - 0.04f;

struct PartPlan {
    std::string name = "part";
    std::string nameTag;        // receiving: "HEAD", "BODY", "ARM", "LEG"
    std::string nameTagAttack;  // striking: "Attack"
    engine::Vec2 position;
    float mass = 1.0f;
};

struct CombatWorld {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    engine::Engine engine;

    CombatWorld() {
        registerVocabulary(engine);
        registerCombatTemplates(engine);
        engine::PhysicsWorld::of(engine).setGravity({0.0f, 0.0f});
        engine.time().setFixedDeltaTime(kFrame);
    }
    virtual ~CombatWorld() = default;

    // A fighter root of side `side` on body layer `layer`; its parts follow with addPart and
    // it is finished (given its health) with finish. Build inside begin/endConstruction.
    engine::GameObject* fighter(const std::string& name, const std::string& side, std::string_view layer,
                                engine::Vec2 at, float power = 100.0f) {
        engine::GameObject* root = engine.createObject(name);
        root->transform().setPosition(at);
        auto* setup = root->addComponent<SetupScript>();
        setup->nameLayer_body = side;
        setup->fix_nameOfLayer = std::string(layer);
        setup->timedelay = 0.1f;
        setup->colorHit = engine::Color::rgba8(255, 255, 255);
        auto* body = root->addComponent<engine::Rigidbody2D>();
        body->setBodyType(engine::BodyType::Kinematic);
        auto* movement = root->addComponent<MovementScript>();
        movement->rigi2d = body;
        movement->power = power;
        movement->timeLockControl = 0.5f;
        return root;
    }

    SwapColorOnHit* addPart(engine::GameObject* root, const PartPlan& plan) {
        engine::GameObject* part = engine.createObject(plan.name);
        part->transform().setPosition(plan.position);
        part->setParent(root, true);
        part->addComponent<engine::Rigidbody2D>()->setMass(plan.mass);
        part->addComponent<engine::BoxCollider2D>()->setSize({kPartSize, kPartSize});
        if (!plan.nameTagAttack.empty()) engine.createObject(std::string(names::PointForce), part);
        auto* swap = part->addComponent<SwapColorOnHit>();
        swap->nameTag = plan.nameTag;
        swap->nameTagAttack = plan.nameTagAttack;
        return swap;
    }

    HealthScript* finish(engine::GameObject* root, int health = 10) {
        auto* h = root->addComponent<HealthScript>();
        h->health = health;
        return h;
    }

    // A plain object tagged `tag` with a static box, standing for a hazard or a loose weapon.
    engine::GameObject* taggedBox(std::string_view tag, engine::Vec2 at) {
        engine::GameObject* object = engine.createObject(std::string(tag));
        object->setTag(tag);
        object->transform().setPosition(at);
        object->addComponent<engine::BoxCollider2D>()->setSize({kPartSize, kPartSize});
        return object;
    }

    static engine::Vec2 velocityOf(const SwapColorOnHit* part) { return part->rg2d->velocity(); }
    static const HealthScript& healthOf(const SwapColorOnHit* part) { return static_cast<const HealthScript&>(*part->healthScript); }
};

struct CombatFixture : ::testing::Test, CombatWorld {};

}  // namespace combat_test
