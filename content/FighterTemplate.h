#pragma once
// The ragdoll fighter: a root that carries the main body and the fighter's components, and
// twelve body parts (head, neck, two trunk pieces, two segments per arm and per leg) joined
// by soft welds, with hinges at the knees. Every part carries a SwapColorOnHit; the upper
// trunk carries the zone at which opposing fists and feet lunge; each hand carries a weapon
// holder with its grip point "PointWeapon".
#include <optional>
#include <string>
#include <vector>

#include "content/SideLooks.h"

#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Who steers the fighter: a player's axes, the enemy steering, or nobody.
enum class FighterControl { FirstPlayer, SecondPlayer, Enemy, Idle };

struct FighterSettings {
    std::string name = "Player";
    FighterControl control = FighterControl::FirstPlayer;
    std::string sideName = "Player";  // "Player" for the player's fighter
    std::string rootTag = "Player";
    std::string layer = "Player1";
    engine::Color colorNormal = engine::Color::rgba8(40, 120, 230);
    engine::Color colorHit = engine::Color::rgba8(255, 255, 255);
    engine::Color coloHitA = engine::Color::rgba8(255, 80, 80);
    // Drawn round the figure, behind its parts, where the fill alone would not stand out from
    // the arena; alpha 0 draws no edge. A hit's flash leaves it alone.
    engine::Color colorEdge{0.0f, 0.0f, 0.0f, 0.0f};
    // The side's look the colours come from; the fighter then follows a change of palette.
    std::optional<SideRole> side;
    float timedelay = 0.1f;
    bool autoAttack = true;
    float ratioAttack = 100.0f;
    // Movement tuning, found by playing at game speed 1: a lower top speed keeps the
    // per-frame steering pushes (up to moveSpeed each) from jerking the ragdoll, and a longer
    // lock lets a knockback carry before steering takes over again.
    float moveSpeed = 8.5f;
    // Hits slow time to 0.05 and the physics step with it, so a hit's pushes act over a
    // 0.001 s step and give a twentieth of the impulse they gave at full speed. At 1400 the
    // fighters stayed tangled after a hit; 7000 knocks them apart again.
    float power = 7000.0f;
    float timeLockControl = 0.7f;
    bool facingLeft = false;
    // Enemy steering: the distance from the player within which the enemy backs off.
    float rangeAttack = 3.0f;
    // Combat.
    int health = 10;
    bool endlessMode = false;
    // The health bar: an enemy's is drawn above it, the boss's wider.
    bool wideBar = false;
};

// The part layout, shared by the template and the tests: centres and sizes in world units
// relative to the middle of the fighter's hips, for a fighter facing right. Limbs hang at an
// angle, the legs from two hip points, so the figure stands as an X with its knees about 1.3
// apart.
struct PartLayout {
    const char* name;
    engine::Vec2 center;
    engine::Vec2 size;  // width, length
    float rotation;     // degrees
    float mass;
    const char* jointTo;  // the neighbour its own weld joins ("root" for the main body)
    float frequency;
    bool round;  // drawn as a circle (the head)
    int order;   // drawing order within the fighter
};

const std::vector<PartLayout>& fighterParts();
// The settings dressed in the role's look of the palette the options have chosen.
FighterSettings wearing(FighterSettings settings, SideRole role);
// The edge's width round each part, in world units, and its drawing order: behind every part
// and the weapons in hand, over the arena.
inline constexpr float kEdgeWidth = 0.07f;
inline constexpr int kEdgeOrder = -3;

// Builds a fighter with its hip at `hip` (root and parts in the scene, creation calls pending
// until the enclosing construction ends).
engine::GameObject* buildFighter(engine::Engine& engine, const FighterSettings& settings, engine::Vec2 hip);
// Where the root of a fighter whose hip is at `hip` stands (a spawn point places the root).
engine::Vec2 fighterRootPosition(engine::Vec2 hip);
engine::Template fighterTemplate(FighterSettings settings);
