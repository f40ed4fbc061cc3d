#include "content/EnemyVariants.h"

#include "engine/core/Log.h"
#include "frame/Vocabulary.h"

namespace {

// Tuned against the player's fighter (health 10, power 7000, speed 8.5): a weak enemy keeps
// its distance and strikes half as often, a strong one and the boss crowd in and hit harder.
// The powers keep their ratios to the player's (1100 : 1400 : 1700 : 2000 against 1400 before
// hits slowed the physics step).
std::vector<EnemyVariant> makeVariants() {
    return {
        {"weak", SideRole::Weak, 6, 5500.0f, 7.0f, 3.6f, 50.0f},
        {"normal", SideRole::Normal, 10, 7000.0f, 8.5f, 3.0f, 75.0f},
        {"strong", SideRole::Strong, 16, 8500.0f, 9.5f, 2.6f, 90.0f},
        {"boss", SideRole::Boss, 30, 10000.0f, 10.0f, 2.4f, 100.0f, true},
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
    FighterSettings settings = wearing(FighterSettings{}, variant.look);
    settings.name = "Enemy";
    settings.control = FighterControl::Enemy;
    settings.sideName = std::string(tags::Enemy);
    settings.rootTag = std::string(tags::Enemy);
    settings.layer = std::string(layers::Enemy1);
    settings.health = variant.health;
    settings.power = variant.power;
    settings.moveSpeed = variant.moveSpeed;
    settings.rangeAttack = variant.rangeAttack;
    settings.ratioAttack = variant.ratioAttack;
    settings.wideBar = variant.wideBar;
    settings.facingLeft = true;
    return settings;
}
