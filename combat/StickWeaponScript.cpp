#include "combat/StickWeaponScript.h"

#include <cmath>

#include "combat/BodyPart.h"
#include "combat/WeaponHolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/MovementScript.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "frame/Vocabulary.h"

using engine::GameObject;
using engine::Vec2;

namespace {
// How a weapon sits in a hand: its angle to the hand and, for a baton, the signs of its scale.
struct Grip {
    float angle;
    Vec2 scaleSigns;
};

Grip gripFor(bool isDagger, bool isBaton, bool isLeft) {
    if (isDagger) return {isLeft ? 0.0f : 180.0f, {1.0f, 1.0f}};
    if (isBaton) return {180.0f, isLeft ? Vec2{-1.0f, -1.0f} : Vec2{-1.0f, 1.0f}};
    return {-90.0f, {1.0f, 1.0f}};
}
}  // namespace

// ---- creation ----

void StickWeaponScript::awake() {
    frequencyFj = 16.0f;
    breakForce = 3000.0f;
    power = BadLogic::powerOfStick;
    rg2d = getComponent<engine::Rigidbody2D>();
    fixedJoint2D = getComponent<engine::FixedJoint2D>();
    if (!isNunchakeChil) {
        if (engine::FixedJoint2D* joint = fixedJoint2D.get()) {
            joint->setFrequency(frequencyFj);
            joint->setBreakForce(breakForce);
            joint->setEnabled(false);
        }
    }
    used = false;
    sprs.clear();
    for (engine::SpriteRenderer* sprite : gameObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprs.emplace_back(sprite);
    }
    paintSprites();
    ofPlayer = false;
    blockdame = false;
    const engine::LayerList& list = engine().layers();
    wp_maskOfEnemy = list.nameToLayer(layers::WeaponEnemy);
    wp_maskOfPlayer = list.nameToLayer(layers::WeaponPlayer);
    MaskLimit = list.nameToLayer(layers::LIMIT);
    if (engine::Rigidbody2D* body = rg2d.get()) {
        body->setInertia(0.1f);
        body->setContinuousCollision(true);
    }
    if (GameObject* blade = gameObject().findChild(names::AxeCollider)) {
        transAxe = blade;
        blade->setTag(tags::Untagged);  // a lying axe blade is harmless
    }
}

// Weapons are drawn behind the fighters, whose sprites use orders 0 to 3.
void StickWeaponScript::paintSprites() {
    for (auto& ref : sprs) {
        engine::SpriteRenderer* sprite = ref.get();
        if (!sprite) continue;
        bool block = sprite->gameObject().compareTag(tags::BLOCKCOLOR);
        sprite->setColor(block ? colorBlock : colorNormal);
        sprite->setSortingOrder(block ? -1 : -2);
    }
}

// ---- taking and dropping ----

void StickWeaponScript::SetupStick(engine::Rigidbody2D& hand, engine::Vec3 pos, std::string_view layerName, bool stateOfP,
                                   MovementScript* movementTemp, WeaponHolder* pickUpTemp, BodyPart* swapTemp,
                                   bool isLeft) {
    if (isNunchake) {
        if (StickWeaponScript* chain = stickChil.get()) {
            chain->SetupStick(hand, pos, layerName, stateOfP, movementTemp, pickUpTemp, swapTemp, isLeft);
        }
    }
    swapColorOnHit = swapTemp;
    pickUp = pickUpTemp;
    ofPlayer = stateOfP;
    movement = movementTemp;
    if (!isNunchakeChil) {
        transform().setPosition(pos);
        gameObject().setParent(pickUpTemp ? &pickUpTemp->gameObject() : &hand.gameObject(), true);
        grip(isLeft);
        if (engine::FixedJoint2D* joint = fixedJoint2D.get()) {
            joint->setConnectedBody(&hand);
            joint->setEnabled(true);
        }
    }
    used = true;
    layerOfBoss = std::string(layerName);
    gameObject().setLayer(ofPlayer ? wp_maskOfPlayer : wp_maskOfEnemy);
    holdLayerPairs();
    if (GameObject* blade = transAxe.get()) {
        blade->setTag(tags::SPIKES);  // a held axe blade hurts every body part it touches
        blade->setLayer(engine().layers().nameToLayer(stateOfP ? layers::SAWofPLAYER : layers::AXEofE));
    }
}

// Turns the weapon to its grip angle in the hand. A baton's scale is set so that its size in
// the world keeps its magnitude under a scaled hand and takes the grip's signs.
void StickWeaponScript::grip(bool isLeft) {
    Grip g = gripFor(isDagger, isBaton, isLeft);
    engine::Transform& t = transform();
    t.setLocalRotation(g.angle);
    if (isBaton) {
        Vec2 size = t.lossyScale();
        const GameObject* parent = gameObject().parent();
        Vec2 parentScale = parent ? parent->transform().lossyScale() : Vec2{1.0f, 1.0f};
        if (parentScale.x != 0.0f && parentScale.y != 0.0f) {
            t.setLocalScale({g.scaleSigns.x * std::abs(size.x) / parentScale.x, g.scaleSigns.y * std::abs(size.y) / parentScale.y});
        }
    }
    // The body takes the new pose now, so that the weld is made in it.
    if (engine::Rigidbody2D* body = rg2d.get()) {
        Vec2 position = t.position().xy();
        float rotation = t.rotation();
        body->setPosition(position);
        body->setRotation(rotation);
    }
}

// While held, the weapon passes through its holder's body and the arena's limits. The pairs
// are held, not switched: they stay apart while any weapon of the side still holds them.
void StickWeaponScript::holdLayerPairs() {
    releaseLayerPairs();
    int weaponLayer = ofPlayer ? wp_maskOfPlayer : wp_maskOfEnemy;
    int holderLayer = engine().layers().nameToLayer(layerOfBoss);
    if (holderLayer >= 0 && weaponLayer >= 0) heldPairs.push_back({holderLayer, weaponLayer});
    if (weaponLayer >= 0 && MaskLimit >= 0) heldPairs.push_back({weaponLayer, MaskLimit});
    engine::PhysicsWorld& physics = engine::PhysicsWorld::of(engine());
    for (const LayerPair& pair : heldPairs) physics.holdLayerIgnore(pair.a, pair.b);
}

void StickWeaponScript::releaseLayerPairs() {
    if (heldPairs.empty()) return;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::of(engine());
    for (const LayerPair& pair : heldPairs) physics.releaseLayerIgnore(pair.a, pair.b);
    heldPairs.clear();
}

// A weapon that goes while held (with its scene, say) gives its pairs back.
void StickWeaponScript::onDestroy() { releaseLayerPairs(); }

void StickWeaponScript::resetStick() {
    WeaponHolder* holderNow = pickUp.get();
    const bool dropped = used && !isNunchakeChil;
    const engine::ObjectId holderFighter = holderNow ? holderNow->fighterId() : engine::ObjectId{};
    if (holderNow) addFoce_(transform().position().xy() - holderNow->transform().position().xy());
    if (!isNunchakeChil) {
        used = false;
        if (engine::FixedJoint2D* joint = fixedJoint2D.get()) {
            joint->setEnabled(false);
            joint->setConnectedBody(nullptr);
            joint->setFrequency(frequencyFj);
            joint->setBreakForce(breakForce);
        }
        if (holderNow) holderNow->resetPickUp();
    }
    releaseLayerPairs();
    if (!isNunchakeChil) {
        gameObject().setLayer(0);
        gameObject().setParent(nullptr, true);
        swapColorOnHit.reset();
    }
    if (isNunchake) {
        if (StickWeaponScript* chain = stickChil.get()) {
            chain->used = false;
            chain->releaseLayerPairs();  // the loose piece is dropped with its main piece
        }
    }
    pickUp.reset();
    if (GameObject* blade = transAxe.get()) {
        blade->setLayer(engine().layers().nameToLayer(layers::Axe));
        blade->setTag(tags::Untagged);
    }
    layerOfBoss.clear();
    if (dropped) MatchEvents::publish(engine(), match::WeaponDropped{gameObject().instanceId(), holderFighter});
}

// A weld broken by the physics engine drops the weapon; the weapon gets a fresh joint for
// the next hand. The loose piece of a nunchaku follows its main piece.
void StickWeaponScript::update() {
    if (isNunchakeChil) {
        if (const StickWeaponScript* main = stickParent.get()) used = main->used;
        return;
    }
    engine::FixedJoint2D* joint = fixedJoint2D.get();
    if (!joint || joint->broken()) {
        fixedJoint2D = gameObject().addComponent<engine::FixedJoint2D>();
        resetStick();
    }
}

void StickWeaponScript::fixNunchakeChil() { used = false; }

// ---- pushes ----

void StickWeaponScript::addFoce_(Vec2 direction) {
    if (BodyPart* part = swapColorOnHit.get()) part->add_force(direction, 1.0f);
    if (MovementScript* m = movement.get()) m->add_force(direction);
    if (engine::Rigidbody2D* body = rg2d.get()) body->addForce(direction.normalized() * power);
}

void StickWeaponScript::addFoce_Pistol(Vec2 direction) { recoil(direction, 0.4f); }

void StickWeaponScript::addFoce_Pistol_01(Vec2 direction) { recoil(direction, 0.2f); }

// A firearm's kick: the hand part and the weapon, not the holder fighter.
void StickWeaponScript::recoil(Vec2 direction, float ratio) {
    if (BodyPart* part = swapColorOnHit.get()) part->add_force(direction, ratio);
    if (engine::Rigidbody2D* body = rg2d.get()) body->addForce(direction.normalized() * power * 0.7f);
}

// ---- block window and swings ----

// Every hit extends the window; it closes only after 0.25 s of real time without a hit.
void StickWeaponScript::resetBlockDame() {
    ++countBlockDame;
    if (blockdame) return;
    countBlockDameLate = countBlockDame;
    blockdame = true;
    startCoroutine(delay_BlockDame());
}

engine::Routine StickWeaponScript::delay_BlockDame() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime{0.25};
        if (countBlockDame == countBlockDameLate) break;
        countBlockDameLate = countBlockDame;
    }
    blockdame = false;
    countBlockDame = 0;
    countBlockDameLate = 0;
}

void StickWeaponScript::attack_Stick(Vec2 direction, Vec2 pos) {
    attacked = true;
    if (engine::Rigidbody2D* body = rg2d.get()) body->addForceAtPosition(direction.normalized() * power, pos);
    startCoroutine(delay_attack_stick());
}

engine::Routine StickWeaponScript::delay_attack_stick() {
    co_await engine::WaitForSecondsRealtime{1.0};
    attacked = false;
}

// ---- contacts of a held weapon ----

void StickWeaponScript::onCollisionEnter(const engine::Collision2D& collision) {
    if (!used || !collision.gameObject || collision.contactCount == 0) return;
    if (collision.gameObject->compareTag(tags::platform) && !contactPlatform && !attacked) {
        // Striking the floor nudges the holder off it.
        if (MovementScript* m = movement.get()) m->add_force_FixAI(transform().position().xy() - collision.contacts[0].point);
        contactPlatform = true;
        startCoroutine(delay_resetContactPlatform());
        return;
    }
    counterSwing(collision);
}

void StickWeaponScript::onCollisionStay(const engine::Collision2D& collision) {
    if (!used || !collision.gameObject || collision.contactCount == 0) return;
    counterSwing(collision);
}

// Two weapons that meet swing apart, at most once a second.
void StickWeaponScript::counterSwing(const engine::Collision2D& collision) {
    if (!collision.gameObject->compareTag(tags::Weapon_Stick) || contactWeapon || attacked) return;
    Vec2 point = collision.contacts[0].point;
    attack_Stick(transform().position().xy() - point, point);
    contactWeapon = true;
    startCoroutine(delay_resetContactWeapon());
}

engine::Routine StickWeaponScript::delay_resetContactPlatform() {
    co_await engine::WaitForSecondsRealtime{1.0};
    contactPlatform = false;
}

engine::Routine StickWeaponScript::delay_resetContactWeapon() {
    co_await engine::WaitForSecondsRealtime{1.0};
    contactWeapon = false;
}

engine::Rigidbody2D* StickWeaponScript::body() const { return rg2d.get(); }
WeaponHolder* StickWeaponScript::holder() const { return pickUp.get(); }
BodyPart* StickWeaponScript::holderPart() const { return swapColorOnHit.get(); }
engine::GameObject* StickWeaponScript::axeBlade() const { return transAxe.get(); }
