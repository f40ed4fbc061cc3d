#include "app/SpikeAvoidance.h"

#include <algorithm>
#include <cmath>

#include "combat/TypeAttack.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"

namespace {
engine::Vec2 turned(engine::Vec2 v, float degrees) {
    float r = degrees * engine::kDegToRad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The point of the strip's box nearest to `point`.
engine::Vec2 nearestOn(const engine::BoxCollider2D& box, engine::Vec2 point) {
    const engine::Transform& t = box.transform();
    engine::Vec2 center = t.position().xy();
    engine::Vec2 local = turned(point - center, -t.rotation());
    engine::Vec2 half = box.size() * 0.5f;
    local = {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y)};
    return center + turned(local, t.rotation());
}
}  // namespace

engine::Vec2 steerClearOfSpikes(engine::Engine& engine, engine::Vec2 chest, engine::Vec2 stick) {
    for (TypeAttack* kind : engine.enabledOfType<TypeAttack>()) {
        // Only the arena's strips: held axes and bullets carry other kinds.
        if (kind->typeAttack != TYPE_ATTACK::SPIKES) continue;
        auto* box = kind->getComponent<engine::BoxCollider2D>();
        if (!box) continue;
        engine::Vec2 away = chest - nearestOn(*box, chest);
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
