#include "app/SpikeAvoidance.h"

#include "combat/TypeAttack.h"
#include "content/LevelHazards.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"

namespace {
// The strip as the level laid it: its box, where it stands and how it is turned.
LevelSpikes stripOf(const engine::BoxCollider2D& box) {
    const engine::Transform& t = box.transform();
    return {t.position().xy(), box.size(), t.rotation()};
}
}  // namespace

engine::Vec2 steerClearOfSpikes(engine::Engine& engine, engine::Vec2 chest, engine::Vec2 stick) {
    for (TypeAttack* kind : engine.enabledOfType<TypeAttack>()) {
        // Only the arena's strips: held axes and bullets carry other kinds.
        if (kind->typeAttack != TYPE_ATTACK::SPIKES) continue;
        auto* box = kind->getComponent<engine::BoxCollider2D>();
        if (!box) continue;
        engine::Vec2 away = chest - nearestOnSpikes(stripOf(*box), chest);
        float distance = away.length();
        if (distance >= kSpikeWariness || distance <= 0.0f) continue;
        engine::Vec2 normal = away * (1.0f / distance);
        float into = stick.x * normal.x + stick.y * normal.y;
        if (into < 0.0f) stick = stick - normal * into;
        stick = stick + normal * (1.0f - distance / kSpikeWariness);
    }
    float length = stick.length();
    return length > 1.0f ? stick * (1.0f / length) : stick;
}
