#include "content/WeaponTemplates.h"

#include <algorithm>
#include <string>

#include "combat/AutoStickAttack.h"
#include "combat/AxeColliderFix.h"
#include "combat/PistolWeaponScript.h"
#include "combat/StickWeaponScript.h"
#include "combat/TypeAttack.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/Vocabulary.h"

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;

namespace {

// Every weapon is laid out in its own frame: the grip at the origin, inside a collider (a hand
// takes a weapon by touching it there too), the striking end towards +x (a hand turns it so
// that +x points past the fist). The baton is the exception: its shaft runs along y beside a
// side handle on x, since a hand holds it across.
struct Piece {
    Vec2 center;
    Vec2 size;
    ShapeKind shape = ShapeKind::Box;
    bool accent = false;  // drawn in the weapon's accent colour (tagged "BLOCKCOLOR")
    float rotation = 0.0f;
    float corner = 0.0f;
};

struct Box {
    Vec2 center;
    Vec2 size;
};

// How a hand holds the weapon: the grip table turns daggers and batons apart from the rest.
enum class Grip { Straight, Dagger, Baton };

// Masses stay below a forearm's (0.35): a heavier weapon jerks its weld past the break force
// at the first hard turn of the ragdoll and falls out of the hand.
struct WeaponLook {
    std::string_view name;
    TYPE_ATTACK kind;
    Grip grip;
    Color colorNormal;
    Color colorBlock;
    float mass;
    std::vector<Piece> pieces;
    std::vector<Box> colliders;
    // The trigger at which the held weapon swings. The physics counts a trigger's area in its
    // body's centre of mass, so it is centred on the weapon's own colliders: a trigger off to
    // one side would tip a lying weapon over onto that end.
    Box autoAttack;
};

Color rgb(int r, int g, int b) { return Color::rgba8(r, g, b); }

const std::vector<WeaponLook>& looks() {
    static const std::vector<WeaponLook> all = {
        {"Stick", TYPE_ATTACK::STICK, Grip::Straight, rgb(196, 140, 78), rgb(120, 76, 40), 0.2f,
         {{{1.05f, 0.0f}, {3.3f, 0.28f}, ShapeKind::Capsule},
          {{-0.48f, 0.0f}, {0.3f, 0.33f}, ShapeKind::Capsule, true},
          {{2.58f, 0.0f}, {0.3f, 0.33f}, ShapeKind::Capsule, true},
          {{0.0f, 0.0f}, {0.46f, 0.32f}, ShapeKind::RoundedBox, true, 0.0f, 0.07f}},
         {{{1.05f, 0.0f}, {3.3f, 0.28f}}},
         {{1.05f, 0.0f}, {3.8f, 1.5f}}},
        {"Sword", TYPE_ATTACK::SWORD, Grip::Straight, rgb(216, 224, 236), rgb(242, 179, 61), 0.24f,
         {{{1.55f, 0.0f}, {2.3f, 0.44f}},
          {{2.93f, 0.0f}, {0.46f, 0.44f}, ShapeKind::Triangle},
          {{1.5f, 0.0f}, {2.0f, 0.06f}, ShapeKind::Box, true},
          {{0.36f, 0.0f}, {0.18f, 1.05f}, ShapeKind::RoundedBox, true, 0.0f, 0.07f},
          {{0.05f, 0.0f}, {0.56f, 0.2f}, ShapeKind::Box, true},
          {{-0.28f, 0.0f}, {0.3f, 0.3f}, ShapeKind::Circle, true}},
         {{{1.65f, 0.0f}, {2.9f, 0.44f}}, {{0.36f, 0.0f}, {0.18f, 1.05f}}, {{-0.02f, 0.0f}, {0.64f, 0.22f}}},
         {{1.4f, 0.0f}, {3.6f, 1.5f}}},
        {"Dagger", TYPE_ATTACK::DAGGER, Grip::Dagger, rgb(230, 234, 240), rgb(150, 96, 52), 0.1f,
         {{{0.63f, 0.0f}, {0.74f, 0.34f}},
          {{1.17f, 0.0f}, {0.34f, 0.34f}, ShapeKind::Triangle},
          {{0.24f, 0.0f}, {0.12f, 0.6f}, ShapeKind::RoundedBox, true, 0.0f, 0.05f},
          {{-0.02f, 0.0f}, {0.44f, 0.2f}, ShapeKind::Capsule, true}},
         {{{0.55f, 0.0f}, {1.4f, 0.34f}}},
         {{0.55f, 0.0f}, {1.8f, 1.2f}}},
        {"Baton", TYPE_ATTACK::BATON, Grip::Baton, rgb(120, 128, 148), rgb(242, 179, 61), 0.18f,
         {{{0.45f, 0.6f}, {0.3f, 2.4f}, ShapeKind::Capsule},
          {{0.22f, 0.0f}, {0.5f, 0.2f}, ShapeKind::Box, true},
          {{0.0f, 0.0f}, {0.3f, 0.3f}, ShapeKind::Circle, true},
          {{0.45f, 1.7f}, {0.36f, 0.18f}, ShapeKind::RoundedBox, true, 0.0f, 0.06f}},
         {{{0.45f, 0.6f}, {0.3f, 2.4f}}, {{0.2f, 0.0f}, {0.5f, 0.2f}}},
         {{0.4f, 0.55f}, {1.5f, 2.8f}}},
        {"Gloves", TYPE_ATTACK::GLOVES, Grip::Straight, rgb(242, 194, 61), rgb(245, 245, 247), 0.16f,
         {{{0.36f, 0.0f}, {0.78f, 0.7f}, ShapeKind::RoundedBox, false, 0.0f, 0.3f},
          {{0.26f, 0.34f}, {0.32f, 0.32f}, ShapeKind::Circle},
          {{-0.08f, 0.0f}, {0.26f, 0.6f}, ShapeKind::RoundedBox, true, 0.0f, 0.08f},
          {{0.46f, -0.05f}, {0.36f, 0.08f}, ShapeKind::Capsule, true}},
         {{{0.3f, 0.03f}, {0.9f, 0.76f}}},
         {{0.3f, 0.03f}, {1.6f, 1.6f}}},
        {"Nunchaku", TYPE_ATTACK::NUNCHAKU, Grip::Straight, rgb(176, 112, 58), rgb(201, 209, 220), 0.1f,
         {{{0.4f, 0.0f}, {1.2f, 0.26f}, ShapeKind::Capsule},
          {{0.94f, 0.0f}, {0.14f, 0.3f}, ShapeKind::Box, true},
          {{-0.14f, 0.0f}, {0.14f, 0.3f}, ShapeKind::Box, true}},
         {{{0.4f, 0.0f}, {1.2f, 0.26f}}},
         {{0.4f, 0.0f}, {2.0f, 1.4f}}},
        {"Axe", TYPE_ATTACK::AXE, Grip::Straight, rgb(156, 107, 62), rgb(201, 209, 220), 0.32f,
         {{{0.8f, 0.0f}, {2.4f, 0.22f}, ShapeKind::Capsule}},
         {{{0.8f, 0.0f}, {2.4f, 0.22f}}},
         {{0.9f, 0.2f}, {2.8f, 1.8f}}},
        {"Pistol", TYPE_ATTACK::PISTOL, Grip::Straight, rgb(142, 150, 168), rgb(242, 179, 61), 0.16f,
         {{{0.3f, 0.14f}, {1.0f, 0.3f}, ShapeKind::RoundedBox, false, 0.0f, 0.06f},
          {{-0.06f, -0.16f}, {0.26f, 0.48f}, ShapeKind::RoundedBox, false, -14.0f, 0.06f},
          {{0.14f, -0.05f}, {0.24f, 0.16f}, ShapeKind::Box, false},
          {{0.3f, 0.3f}, {0.86f, 0.05f}, ShapeKind::Box, true}},
         {{{0.3f, 0.05f}, {1.0f, 0.55f}}},
         {{0.3f, 0.05f}, {2.0f, 1.4f}}},
        {"MachinePistol", TYPE_ATTACK::MAC10, Grip::Straight, rgb(104, 112, 132), rgb(242, 179, 61), 0.22f,
         {{{0.34f, 0.15f}, {1.2f, 0.44f}, ShapeKind::RoundedBox, false, 0.0f, 0.05f},
          {{1.08f, 0.2f}, {0.32f, 0.14f}, ShapeKind::Box},
          {{-0.1f, -0.26f}, {0.26f, 0.5f}, ShapeKind::Box, false, -8.0f},
          {{0.55f, -0.32f}, {0.2f, 0.6f}, ShapeKind::Box, true}},
         {{{0.38f, 0.1f}, {1.3f, 0.5f}}, {{-0.1f, -0.26f}, {0.26f, 0.5f}}, {{0.55f, -0.32f}, {0.2f, 0.6f}}},
         {{0.35f, 0.0f}, {2.2f, 1.5f}}},
    };
    return all;
}

const WeaponLook* findLook(std::string_view name) {
    for (const WeaponLook& look : looks()) {
        if (look.name == name) return &look;
    }
    return nullptr;
}

void addPiece(engine::Engine& e, engine::GameObject* owner, const WeaponLook& look, const Piece& piece) {
    engine::GameObject* o = e.createObject(piece.accent ? "Accent" : "Part", owner);
    if (piece.accent) o->setTag(tags::BLOCKCOLOR);
    o->transform().setLocalPosition({piece.center.x, piece.center.y, 0.0f});
    o->transform().setLocalRotation(piece.rotation);
    auto* sprite = o->addComponent<engine::SpriteRenderer>();
    sprite->setShape(piece.shape);
    sprite->setSize(piece.size);
    sprite->setCornerRadius(piece.corner);
    sprite->setColor(piece.accent ? look.colorBlock : look.colorNormal);
    sprite->setSortingOrder(piece.accent ? -1 : -2);
}

void addBox(engine::GameObject* o, const Box& box, bool trigger) {
    auto* collider = o->addComponent<engine::BoxCollider2D>();
    collider->setSize(box.size);
    collider->setOffset(box.center);
    collider->setTrigger(trigger);
}

// A free physics object: tagged as a weapon, on layer 0, with its weld waiting for a hand.
engine::GameObject* makeBody(engine::Engine& e, const WeaponLook& look, std::string name, Vec2 position, float angle) {
    engine::GameObject* root = e.createObject(std::move(name));
    root->setTag(tags::Weapon_Stick);
    root->transform().setPosition(position);
    root->transform().setRotation(angle);
    auto* body = root->addComponent<engine::Rigidbody2D>();
    body->setMass(look.mass);
    body->setAngularDrag(0.5f);
    for (const Piece& piece : look.pieces) addPiece(e, root, look, piece);
    for (const Box& box : look.colliders) addBox(root, box, false);
    auto* weld = root->addComponent<engine::FixedJoint2D>();
    weld->setEnabled(false);
    auto* stick = root->addComponent<StickWeaponScript>();
    stick->colorNormal = look.colorNormal;
    stick->colorBlock = look.colorBlock;
    stick->fixedJoint2D = weld;
    stick->isDagger = look.grip == Grip::Dagger;
    stick->isBaton = look.grip == Grip::Baton;
    root->addComponent<TypeAttack>()->typeAttack = look.kind;
    return root;
}

void addAutoAttack(engine::Engine& e, engine::GameObject* root, const WeaponLook& look) {
    engine::GameObject* zone = e.createObject("AutoAttack", root);
    addBox(zone, look.autoAttack, true);
    zone->addComponent<AutoStickAttack>();
}

// The axe head: the blade collider that hurts like a spike while the axe is held.
void addAxeHead(engine::Engine& e, engine::GameObject* root, const WeaponLook& look) {
    engine::GameObject* head = e.createObject(std::string(names::AxeCollider), root);
    head->setTag(tags::Untagged);
    head->setLayer(e.layers().nameToLayer(layers::Axe));
    // A narrow neck round the handle under a broad bit that juts past the handle's end, its
    // cutting edge slanting on top.
    head->transform().setLocalPosition({1.8f, 0.0f, 0.0f});
    const Piece blade[] = {
        {{0.0f, 0.16f}, {0.4f, 0.56f}, ShapeKind::RoundedBox, true, 0.0f, 0.06f},
        {{0.2f, 0.62f}, {0.8f, 0.6f}, ShapeKind::RoundedBox, true, -12.0f, 0.14f},
        {{0.26f, 0.9f}, {0.92f, 0.14f}, ShapeKind::Capsule, true, -12.0f},
    };
    for (const Piece& piece : blade) addPiece(e, head, look, piece);
    addBox(head, {{0.16f, 0.44f}, {0.96f, 1.1f}}, false);
    head->addComponent<AxeColliderFix>();
    head->addComponent<TypeAttack>()->typeAttack = TYPE_ATTACK::AXE;
}

// The loose half of a nunchaku: a second stick hanging from the main one by a short chain.
void addNunchakuChain(engine::Engine& e, engine::GameObject* root, const WeaponLook& look, Vec2 position,
                      float angle) {
    constexpr float kStickEnd = 1.0f;    // the far end of a stick, in its own frame
    constexpr float kStickStart = -0.2f;  // the near end
    constexpr float kGap = 0.3f;          // chain length between the two sticks' ends
    float r = angle * engine::kDegToRad;
    Vec2 along{std::cos(r), std::sin(r)};
    Vec2 start = position + along * (kStickEnd + kGap - kStickStart);
    engine::GameObject* chain = makeBody(e, look, "NunchakuChain", start, angle);
    for (float x : {-0.45f, -0.35f, -0.25f}) {
        addPiece(e, chain, look, {{x, 0.0f}, {0.12f, 0.09f}, ShapeKind::Circle, true});
    }
    auto* hinge = chain->addComponent<engine::HingeJoint2D>();
    hinge->setAnchor({kStickStart - kGap, 0.0f});
    hinge->setConnectedBody(root->getComponent<engine::Rigidbody2D>());
    auto* main = root->getComponent<StickWeaponScript>();
    auto* loose = chain->getComponent<StickWeaponScript>();
    main->isNunchake = true;
    main->stickChil = loose;
    loose->isNunchakeChil = true;
    loose->stickParent = main;
}

// The barrel of a firearm: bullets leave `end` along (end - start); the kick follows `force`;
// the flash shows past the muzzle while a shot is fired.
struct Barrel {
    Vec2 start;
    Vec2 end;
    Vec2 force;
    float flashSize;
};

engine::GameObject* addPoint(engine::Engine& e, engine::GameObject* root, const char* name, Vec2 at) {
    engine::GameObject* o = e.createObject(name, root);
    o->transform().setLocalPosition({at.x, at.y, 0.0f});
    return o;
}

void addFirearm(engine::Engine& e, engine::GameObject* root, const WeaponLook& look, const Barrel& barrel, bool mac10) {
    auto* gun = root->addComponent<PistolWeaponScript>();
    gun->MAC10 = mac10;
    gun->Stick = root->getComponent<StickWeaponScript>();
    gun->posStart = addPoint(e, root, "PosStart", barrel.start);
    gun->posEnd = addPoint(e, root, "PosEnd", barrel.end);
    gun->posDirectionAdForce = addPoint(e, root, "PosForce", barrel.force);
    engine::GameObject* muzzle = addPoint(e, root, "Muzzle", barrel.end + Vec2{barrel.flashSize * 0.5f, 0.0f});
    muzzle->setTag(tags::BLOCKCOLOR);
    auto* flash = muzzle->addComponent<engine::SpriteRenderer>();
    flash->setShape(ShapeKind::Triangle);
    flash->setSize({barrel.flashSize, barrel.flashSize * 0.8f});
    flash->setColor(look.colorBlock);
    flash->setSortingOrder(-1);
    gun->sprMuzz = flash;
}

}  // namespace

const std::vector<std::string_view>& weaponTemplateNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const WeaponLook& look : looks()) out.push_back(look.name);
        return out;
    }();
    return names;
}

bool isWeaponTemplate(std::string_view templateName) { return findLook(templateName) != nullptr; }

engine::GameObject* makeWeapon(engine::Engine& engine, std::string_view templateName, Vec2 position,
                               float angleDegrees) {
    const WeaponLook* look = findLook(templateName);
    if (!look) {
        engine::Log::error("makeWeapon: no weapon template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    engine.beginConstruction();
    engine::GameObject* root = makeBody(engine, *look, std::string(look->name), position, angleDegrees);
    addAutoAttack(engine, root, *look);
    if (look->name == "Axe") addAxeHead(engine, root, *look);
    if (look->name == "Nunchaku") addNunchakuChain(engine, root, *look, position, angleDegrees);
    if (look->name == "Pistol") addFirearm(engine, root, *look, {{0.0f, 0.14f}, {0.8f, 0.14f}, {0.6f, 0.8f}, 0.42f}, false);
    if (look->name == "MachinePistol") {
        addFirearm(engine, root, *look, {{0.0f, 0.2f}, {1.24f, 0.2f}, {0.9f, 0.8f}, 0.5f}, true);
    }
    engine.endConstruction();
    return root;
}
