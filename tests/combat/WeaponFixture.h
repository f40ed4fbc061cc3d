#pragma once
// Small weapon scenes for combat tests: weapons built like the game's weapon templates (a
// root named by its kind and tagged "Weapon_Stick", a body, a box, a disabled weld, the
// weapon script, its attack kind, a strike trigger "AutoAttack"; an axe's blade child, a
// nunchaku's loose piece on a hinge), and fighters reduced to an arm part that carries a
// weapon holder with its grip point.
#include <string>

#include "combat/AutoStickAttack.h"
#include "combat/AxeColliderFix.h"
#include "combat/PickUpWeapon.h"
#include "combat/StickWeaponScript.h"
#include "combat/TypeAttack.h"
#include "engine/physics/Joint2D.h"
#include "tests/combat/CombatFixture.h"

namespace combat_test {

enum class Kind { Stick, Dagger, Baton, Axe, Nunchaku };

inline const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::Stick: return "Stick";
        case Kind::Dagger: return "Dagger";
        case Kind::Baton: return "Baton";
        case Kind::Axe: return "Axe";
        case Kind::Nunchaku: return "Nunchaku";
    }
    return "";
}

// A fighter holding (or about to hold) a weapon: its root, its arm part and the arm's holder.
struct Holder {
    engine::GameObject* root = nullptr;
    SwapColorOnHit* arm = nullptr;
    PickUpWeapon* pickUp = nullptr;
    HealthScript* health = nullptr;
};

struct WeaponWorld : CombatWorld {
    static engine::GameObject* piece(engine::Engine& e, const std::string& name, engine::Vec2 at, float angle) {
        engine::GameObject* object = e.createObject(name);
        object->setTag(tags::Weapon_Stick);
        object->transform().setPosition(at);
        object->transform().setRotation(angle);
        object->addComponent<engine::Rigidbody2D>()->setMass(0.3f);
        object->addComponent<engine::BoxCollider2D>()->setSize({0.2f, 1.0f});
        return object;
    }

    // A weapon of `kind` lying at `at`. Build inside begin/endConstruction.
    StickWeaponScript* weapon(Kind kind, engine::Vec2 at, float angle = 0.0f) {
        engine::GameObject* root = piece(engine, nameOf(kind), at, angle);
        root->addComponent<engine::FixedJoint2D>();
        auto* stick = root->addComponent<StickWeaponScript>();
        stick->isDagger = kind == Kind::Dagger;
        stick->isBaton = kind == Kind::Baton;
        stick->isNunchake = kind == Kind::Nunchaku;
        root->addComponent<TypeAttack>()->typeAttack = TYPE_ATTACK::STICK;
        engine::GameObject* trigger = engine.createObject("AutoAttack", root);
        auto* zone = trigger->addComponent<engine::CircleCollider2D>();
        zone->setTrigger(true);
        zone->setRadius(1.0f);
        trigger->addComponent<AutoStickAttack>();
        if (kind == Kind::Axe) {
            engine::GameObject* blade = engine.createObject(std::string(names::AxeCollider), root);
            blade->transform().setLocalPosition({0.0f, 0.4f, 0.0f});
            blade->addComponent<AxeColliderFix>();
            blade->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.3f});
        }
        if (kind == Kind::Nunchaku) {
            engine::GameObject* chain = piece(engine, "NunchakuChain", at + engine::Vec2{0.0f, -1.0f}, angle);
            auto* loose = chain->addComponent<StickWeaponScript>();
            loose->isNunchakeChil = true;
            loose->stickParent = stick;
            stick->stickChil = loose;
            auto* hinge = chain->addComponent<engine::HingeJoint2D>();
            hinge->setAnchor({0.0f, 0.5f});
            hinge->setConnectedBody(root->getComponent<engine::Rigidbody2D>());
        }
        return stick;
    }

    // A fighter of `side` on `layer` with one arm part at `at` that holds weapons, its grip
    // point at the arm's centre. Build inside begin/endConstruction.
    Holder holder(const std::string& name, const std::string& side, std::string_view layer, engine::Vec2 at,
                  bool isLeft = false) {
        Holder h;
        h.root = fighter(name, side, layer, at + engine::Vec2{0.0f, -3.0f});
        h.arm = addPart(h.root, {name + "Arm", "ARM", "", at});
        engine::GameObject* point = engine.createObject(std::string(names::PointWeapon), &h.arm->gameObject());
        h.pickUp = h.arm->gameObject().addComponent<PickUpWeapon>();
        h.pickUp->pointWeapon = point;
        h.pickUp->isLeft = isLeft;
        h.health = finish(h.root);
        return h;
    }

    // Welds `stick` into the holder's hand as a touch would.
    static void take(StickWeaponScript& stick, const Holder& h) {
        h.pickUp->stickWeapon = &stick;
        h.pickUp->picked = true;
        stick.SetupStick(*h.arm->rg2d, h.pickUp->pointWeapon->transform().position(), h.arm->setup->fix_nameOfLayer,
                         h.arm->isPlayer, h.arm->movement.get(), h.pickUp, h.arm, h.pickUp->isLeft);
    }

    void runSeconds(double seconds) { engine.runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    bool ignored(std::string_view a, std::string_view b) {
        return engine::PhysicsWorld::of(engine).getIgnoreLayerCollision(engine.layers().nameToLayer(a),
                                                                       engine.layers().nameToLayer(b));
    }
};

struct WeaponFixture : ::testing::Test, WeaponWorld {};

}  // namespace combat_test
