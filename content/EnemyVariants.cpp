/*
 * Keeps the table of enemy kinds and turns an entry into fighter settings. A caller looks a
 * variant up by name, checks for null, then passes it to enemyFighter, whose result it may still
 * rename or move to another layer before building the fighter.
 */
#include "content/EnemyVariants.h"

#include "engine/core/Log.h"
#include "frame/Vocabulary.h"

using engine::Color;

namespace {
constexpr Color kHitFlash = Color::rgba8(255, 255, 255);
constexpr Color kHitAfter = Color::rgba8(255, 80, 80);

// Tuned against the player's fighter (health 10, power 1400, speed 8.5): a weak enemy keeps
// its distance and strikes half as often, a strong one and the boss crowd in and hit harder.
std::vector<EnemyVariant> makeVariants() {
    // Values go in by position, in the field order of EnemyVariant: after the name and three
    // colours come health, power, moveSpeed, rangeAttack and ratioAttack.
    return {
        {"weak", Color::rgba8(0xE8, 0x87, 0x5A), kHitFlash, kHitAfter, 6, 1100.0f, 7.0f, 3.6f, 50.0f},
        {"normal", Color::rgba8(0xE0, 0x44, 0x3A), kHitFlash, kHitAfter, 10, 1400.0f, 8.5f, 3.0f, 75.0f},
        {"strong", Color::rgba8(0x9B, 0x3B, 0xD6), kHitFlash, kHitAfter, 16, 1700.0f, 9.5f, 2.6f, 90.0f},
        {"boss", Color::rgba8(0x2A, 0x2A, 0x2A), kHitFlash, kHitAfter, 30, 2000.0f, 10.0f, 2.4f, 100.0f},
    };
}
}  // namespace

const std::vector<EnemyVariant>& enemyVariants() {
    // Built on the first call and unchanged afterwards, so the pointers that enemyVariant hands
    // out stay valid.
    static const std::vector<EnemyVariant> variants = makeVariants();
    return variants;
}

const EnemyVariant* enemyVariant(std::string_view name) {
    std::string known;
    for (const EnemyVariant& variant : enemyVariants()) {
        if (variant.name == name) return &variant;
        // Gathers the quoted names passed so far for the error line, with a comma before all but
        // the first: "weak", "normal".
        known += (known.empty() ? "\"" : ", \"") + variant.name + "\"";
    }
    engine::Log::error("Unknown enemy variant \"" + std::string(name) + "\" (known: " + known +
                       "); no enemy is made for it.");
    return nullptr;
}

FighterSettings enemyFighter(const EnemyVariant& variant) {
    FighterSettings settings;
    settings.name = "Enemy";
    settings.control = FighterControl::Enemy;
    settings.sideName = std::string(tags::Enemy);
    settings.rootTag = std::string(tags::Enemy);
    settings.layer = std::string(layers::Enemy1);
    settings.colorNormal = variant.colorNormal;
    settings.colorHit = variant.colorHit;
    settings.coloHitA = variant.coloHitA;
    settings.health = variant.health;
    settings.power = variant.power;
    settings.moveSpeed = variant.moveSpeed;
    settings.rangeAttack = variant.rangeAttack;
    settings.ratioAttack = variant.ratioAttack;
    settings.facingLeft = true;
    return settings;
}
