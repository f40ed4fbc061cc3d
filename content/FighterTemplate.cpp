#include "content/FighterTemplate.h"

#include <cmath>
#include <cstring>

#include "combat/HealthBar.h"
#include "combat/HealthScript.h"
#include "combat/PickUpWeapon.h"
#include "combat/SwapColorOnHit.h"
#include "content/SideLookScript.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/AutoCheckOut.h"
#include "fighters/EnemyMovement.h"
#include "fighters/MovementScript.h"
#include "fighters/PlayerMovement.h"
#include "fighters/PlayerNumberTwoMovement.h"
#include "frame/SetupScript.h"
#include "frame/Vocabulary.h"

using engine::Vec2;

namespace {

// The root sits at the chest and is scaled so that the centre point's place under it,
// (0, -2.71) in its own units, falls at the hip.
constexpr Vec2 kRootOffset{0.0f, 1.6f};
constexpr float kCentreLocalY = -2.71f;
constexpr float kRootScale = 1.6f / 2.71f;

// A limb segment hanging from `top` at `angle` degrees from straight down (positive towards +x).
PartLayout limb(const char* name, Vec2 top, float angle, float length, float width, float mass, const char* jointTo,
                float frequency, int order) {
    float r = angle * engine::kDegToRad;
    Vec2 center = top + Vec2{std::sin(r), -std::cos(r)} * (length * 0.5f);
    return {name, center, {width, length}, angle, mass, jointTo, frequency, false, order};
}

Vec2 bottomOf(const PartLayout& p) {
    float r = p.rotation * engine::kDegToRad;
    return p.center + Vec2{std::sin(r), -std::cos(r)} * (p.size.y * 0.5f);
}

std::vector<PartLayout> makeLayout() {
    const Vec2 shoulder{0.0f, 1.9f};
    // Each upper leg is welded at its middle, so two legs hung from one hip point press their
    // top ends together, turn about their middles and bring the knees in: the legs fold, the
    // leg fixer pushes them apart and throws the fighter. Hung from two hip points, the legs'
    // tops stay clear of each other and an idle fighter stands with its knees well apart.
    const Vec2 hipLeft{-0.15f, 0.05f};
    const Vec2 hipRight{0.15f, 0.05f};
    std::vector<PartLayout> parts = {
        {"HeadPlayer", {0.0f, 2.78f}, {0.85f, 0.85f}, 0.0f, 0.6f, "1Quad_Nect ", 12.0f, true, 3},
        {"1Quad_Nect ", {0.0f, 2.2f}, {0.2f, 0.42f}, 0.0f, 0.2f, "2Quad_NECT (2)_1_top", 18.0f, false, 1},
        {"2Quad_NECT (2)_1_top", {0.0f, 1.5f}, {0.54f, 1.0f}, 0.0f, 1.0f, "root", 9.0f, false, 2},
        {"1Quad_Nect (1)_2_bot", {0.0f, 0.52f}, {0.5f, 0.96f}, 0.0f, 1.0f, "2Quad_NECT (2)_1_top", 9.0f, false, 2},
    };
    PartLayout armL = limb("2Quad_Hand_Left", shoulder, -35.0f, 0.9f, 0.2f, 0.4f, "2Quad_NECT (2)_1_top", 4.0f, 0);
    PartLayout armR = limb("2Quad_Hand_Right", shoulder, 35.0f, 0.9f, 0.2f, 0.4f, "2Quad_NECT (2)_1_top", 4.0f, 4);
    PartLayout legL = limb("3Quad_Leg_Left", hipLeft, -26.0f, 1.1f, 0.24f, 0.6f, "1Quad_Nect (1)_2_bot", 8.0f, 0);
    PartLayout legR = limb("3Quad_Leg_Right", hipRight, 26.0f, 1.1f, 0.24f, 0.6f, "1Quad_Nect (1)_2_bot", 8.0f, 4);
    parts.push_back(armL);
    parts.push_back(limb("2Quad_Hand_Left (1)", bottomOf(armL), -20.0f, 0.85f, 0.18f, 0.35f, "2Quad_Hand_Left", 9.0f, 0));
    parts.push_back(armR);
    parts.push_back(limb("2Quad_Hand_Right(1)", bottomOf(armR), 20.0f, 0.85f, 0.18f, 0.35f, "2Quad_Hand_Right", 9.0f, 4));
    parts.push_back(legL);
    parts.push_back(limb("3Quad_Leg_Left (1)", bottomOf(legL), -10.0f, 1.1f, 0.22f, 0.5f, "3Quad_Leg_Left", 6.0f, 0));
    parts.push_back(legR);
    parts.push_back(limb("3Quad_Leg_Right (1)", bottomOf(legR), 10.0f, 1.1f, 0.22f, 0.5f, "3Quad_Leg_Right", 6.0f, 4));
    return parts;
}

Vec2 mirrored(Vec2 v, bool facingLeft) { return facingLeft ? Vec2{-v.x, v.y} : v; }

// A limb's object is scaled to half its length so that local y = 1 is its top end, which
// is where the knee hinge's anchor (0, 0.9678) sits.
// Limbs and trunk are capsules, the head a disc: read at a glance as a stick figure.
void addSprite(engine::GameObject* part, const PartLayout& p, engine::Color color) {
    auto* sprite = part->addComponent<engine::SpriteRenderer>();
    sprite->setShape(p.round ? engine::ShapeKind::Circle : engine::ShapeKind::Capsule);
    sprite->setSize({1.0f, 2.0f});
    sprite->setColor(color);
    sprite->setSortingOrder(p.order);
}

// The edge: the part's shape again, wider by the edge's width on every side, behind the
// fighter. The part's object is scaled to its width and half its length, so the edge's
// local size makes up the world width.
void addEdge(engine::Engine& e, engine::GameObject* part, const PartLayout& p, engine::Color color) {
    engine::GameObject* edge = e.createObject(kEdgeName, part);
    edge->setTag(tags::BLOCKCOLOR);
    auto* sprite = edge->addComponent<engine::SpriteRenderer>();
    sprite->setShape(p.round ? engine::ShapeKind::Circle : engine::ShapeKind::Capsule);
    sprite->setSize({(p.size.x + 2.0f * kEdgeWidth) / p.size.x, 2.0f * (p.size.y + 2.0f * kEdgeWidth) / p.size.y});
    sprite->setColor(color);
    sprite->setSortingOrder(kEdgeOrder);
}

engine::GameObject* makePart(engine::Engine& e, engine::GameObject* root, const PartLayout& p, Vec2 hip,
                             bool facingLeft, engine::Color color) {
    engine::GameObject* part = e.createObject(p.name);
    part->transform().setPosition(hip + mirrored(p.center, facingLeft));
    part->transform().setRotation(facingLeft ? -p.rotation : p.rotation);
    part->transform().setLocalScale({p.size.x, p.size.y * 0.5f});
    part->setParent(root, true);
    auto* body = part->addComponent<engine::Rigidbody2D>();
    body->setMass(p.mass);
    body->setAngularDrag(0.5f);
    part->addComponent<engine::BoxCollider2D>()->setSize({1.0f, 2.0f});
    addSprite(part, p, color);
    return part;
}

void joinParts(engine::GameObject* root) {
    for (const PartLayout& p : fighterParts()) {
        engine::GameObject* part = root->findChild(p.name);
        engine::GameObject* other = std::strcmp(p.jointTo, "root") == 0 ? root : root->findChild(p.jointTo);
        auto* joint = part->addComponent<engine::FixedJoint2D>();
        joint->setConnectedBody(other->getComponent<engine::Rigidbody2D>());
        joint->setFrequency(p.frequency);
        joint->setDampingRatio(1.0f);
    }
}

// What each part does in a fight: receiving parts name their kind, striking parts (fists and
// feet) their attack suffix; the upper segment of a limb forwards pushes to the lower one.
struct PartRole {
    const char* name;
    const char* nameTag;
    const char* nameTagAttack;
    const char* legLess;
};
constexpr PartRole kRoles[] = {
    {"HeadPlayer", "HEAD", "", ""},
    {"1Quad_Nect ", "BODY", "", ""},
    {"2Quad_NECT (2)_1_top", "BODY", "", ""},
    {"1Quad_Nect (1)_2_bot", "BODY", "", ""},
    {"2Quad_Hand_Left", "ARM", "", "2Quad_Hand_Left (1)"},
    {"2Quad_Hand_Left (1)", "", "Attack", ""},
    {"2Quad_Hand_Right", "ARM", "", "2Quad_Hand_Right(1)"},
    {"2Quad_Hand_Right(1)", "", "Attack", ""},
    {"3Quad_Leg_Left", "LEG", "", "3Quad_Leg_Left (1)"},
    {"3Quad_Leg_Left (1)", "", "Attack", ""},
    {"3Quad_Leg_Right", "LEG", "", "3Quad_Leg_Right (1)"},
    {"3Quad_Leg_Right (1)", "", "Attack", ""},
};

// Strike points sit near the far end of a segment (local y = -1 is its bottom end).
constexpr engine::Vec3 kPointForceLocal{0.0f, -0.85f, 0.0f};
// The zone around the upper trunk whose touch makes an opponent's fists and feet lunge.
constexpr float kStrikeZoneRadius = 1.5f;

void addStrikeZone(engine::Engine& e, engine::GameObject* trunk, const FighterSettings& settings, SwapColorOnHit* trunkPart) {
    engine::GameObject* zone = e.createObject("StrikeZone");
    zone->setTag(settings.sideName == tags::Player ? tags::SLOW_PLAYER : tags::SLOWTRIGGER);
    zone->setLayer(e.layers().nameToLayer(settings.layer));
    zone->transform().setPosition(trunk->transform().position().xy());
    zone->setParent(trunk, true);  // keeps a world scale of 1, so the circle stays round
    auto* circle = zone->addComponent<engine::CircleCollider2D>();
    circle->setTrigger(true);
    circle->setRadius(kStrikeZoneRadius);
    trunkPart->goTrigger = zone;
}

// The weapon holders sit on the hands (the arms' lower segments), each with its grip point
// near the fist.
constexpr engine::Vec3 kPointWeaponLocal{0.0f, -0.8f, 0.0f};

void addWeaponHolders(engine::Engine& e, engine::GameObject* root) {
    for (std::string_view name : {names::HandLeft, names::HandRight}) {
        engine::GameObject* hand = root->findChild(name);
        engine::GameObject* point = e.createObject(std::string(names::PointWeapon), hand);
        point->transform().setLocalPosition(kPointWeaponLocal);
        auto* holder = hand->addComponent<PickUpWeapon>();
        holder->pointWeapon = point;
        holder->isLeft = name == names::HandLeft;
    }
}

void addCombatParts(engine::Engine& e, engine::GameObject* root, const FighterSettings& settings) {
    for (const PartRole& role : kRoles) {
        engine::GameObject* part = root->findChild(role.name);
        bool striking = std::strlen(role.nameTagAttack) > 0;
        if (striking || std::strcmp(role.nameTag, "LEG") == 0) {
            engine::GameObject* point = e.createObject(std::string(names::PointForce), part);
            point->transform().setLocalPosition(kPointForceLocal);
        }
    }
    for (const PartRole& role : kRoles) {
        engine::GameObject* part = root->findChild(role.name);
        auto* swap = part->addComponent<SwapColorOnHit>();
        swap->nameTag = role.nameTag;
        swap->nameTagAttack = role.nameTagAttack;
        swap->isLeg = std::strlen(role.legLess) > 0;
    }
    for (const PartRole& role : kRoles) {
        if (std::strlen(role.legLess) == 0) continue;
        root->findChild(role.name)->getComponent<SwapColorOnHit>()->LegLess =
            root->findChild(role.legLess)->getComponent<SwapColorOnHit>();
    }
    addWeaponHolders(e, root);
    // The knee hinges the lower legs make at creation.
    root->findChild(names::LowerLegLeft)->getComponent<SwapColorOnHit>()->limit = {-10.0f, 43.0f};
    root->findChild(names::LowerLegRight)->getComponent<SwapColorOnHit>()->limit = {-43.0f, 10.0f};
    engine::GameObject* trunk = root->findChild(names::UpperTrunk);
    addStrikeZone(e, trunk, settings, trunk->getComponent<SwapColorOnHit>());
}

// The damage overlay: a tint over the head and the upper trunk that the health component
// fills in with the damage taken. Tagged so that the hit flash leaves it alone.
engine::SpriteRenderer* addOverlay(engine::Engine& e, engine::GameObject* part, engine::ShapeKind shape) {
    engine::GameObject* overlay = e.createObject("DameOverlay", part);
    overlay->setTag(tags::BLOCKCOLOR);
    auto* sprite = overlay->addComponent<engine::SpriteRenderer>();
    sprite->setShape(shape);
    sprite->setSize({1.0f, 2.0f});
    sprite->setColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    return sprite;
}

}  // namespace

const std::vector<PartLayout>& fighterParts() {
    static const std::vector<PartLayout> parts = makeLayout();
    return parts;
}

engine::GameObject* buildFighter(engine::Engine& e, const FighterSettings& settings, Vec2 hip) {
    e.beginConstruction();
    engine::GameObject* root = e.createObject(settings.name);
    root->setTag(settings.rootTag);
    root->transform().setPosition(fighterRootPosition(hip));
    root->transform().setLocalScale({kRootScale, kRootScale});

    auto* setup = root->addComponent<SetupScript>();
    if (settings.side) root->addComponent<SideLookScript>()->role = *settings.side;
    setup->colorNormal = settings.colorNormal;
    setup->colorHit = settings.colorHit;
    setup->coloHitA = settings.coloHitA;
    setup->nameLayer_body = settings.sideName;
    setup->timedelay = settings.timedelay;
    setup->fix_nameOfLayer = settings.layer;
    setup->autoAttack = settings.autoAttack;
    setup->ratioAttack = settings.ratioAttack;

    // The main body: a small core inside the upper trunk that steering turns and pushes.
    auto* mainBody = root->addComponent<engine::Rigidbody2D>();
    mainBody->setMass(1.0f);
    mainBody->setAngularDrag(0.5f);
    root->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.8f});

    for (const PartLayout& p : fighterParts()) {
        engine::GameObject* part = makePart(e, root, p, hip, settings.facingLeft, settings.colorNormal);
        if (settings.colorEdge.a > 0.0f) addEdge(e, part, p, settings.colorEdge);
    }
    joinParts(root);

    addCombatParts(e, root, settings);

    // The centre point: "FollowPoint" on the player's fighter, "CenterPoint" on any other.
    bool player = settings.sideName == tags::Player;
    engine::GameObject* centre = e.createObject(std::string(player ? names::FollowPoint : names::CenterPoint), root);
    centre->transform().setLocalPosition({0.0f, kCentreLocalY, 0.0f});
    centre->addComponent<AutoCheckOut>();

    auto* movement = root->addComponent<MovementScript>();
    movement->rigi2d = mainBody;
    movement->moveSpeed = settings.moveSpeed;
    movement->power = settings.power;
    movement->timeLockControl = settings.timeLockControl;
    if (settings.control == FighterControl::FirstPlayer) root->addComponent<PlayerMovement>()->movement = movement;
    if (settings.control == FighterControl::SecondPlayer) {
        root->addComponent<PlayerNumberTwoMovement>()->movement = movement;
    }
    if (settings.control == FighterControl::Enemy) {
        auto* steering = root->addComponent<EnemyMovement>();
        steering->movement = movement;
        steering->rangeAttack = settings.rangeAttack;
    }

    // Last, so that it finds the knee hinges the parts make.
    auto* health = root->addComponent<HealthScript>();
    health->health = settings.health;
    health->endlessMode = settings.endlessMode;
    health->SPR_S_C = {addOverlay(e, root->findChild(names::HeadPlayer), engine::ShapeKind::Circle),
                       addOverlay(e, root->findChild(names::UpperTrunk), engine::ShapeKind::Capsule)};
    auto* bar = root->addComponent<HealthBar>();
    bar->overhead = settings.control == FighterControl::Enemy;
    bar->wide = settings.wideBar;
    e.endConstruction();
    return root;
}

Vec2 fighterRootPosition(Vec2 hip) { return hip + kRootOffset; }

FighterSettings wearing(FighterSettings settings, SideRole role) {
    const SideLook& look = sideLook(role);
    settings.side = role;
    settings.colorNormal = look.fill;
    settings.colorEdge = look.edge;
    settings.coloHitA = look.hitAfter;
    return settings;
}

engine::Template fighterTemplate(FighterSettings settings) {
    return {settings.name, [settings](engine::Engine& e) { return buildFighter(e, settings, {0.0f, 0.0f}); }};
}
