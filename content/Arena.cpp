#include "content/Arena.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "frame/Vocabulary.h"

namespace {
constexpr float kThickness = 1.0f;

void addWall(engine::Engine& e, engine::GameObject* arena, const char* name, engine::Vec2 center, engine::Vec2 size) {
    engine::GameObject* wall = e.createObject(name, arena);
    wall->setTag(tags::platform);
    wall->setLayer(e.layers().nameToLayer(layers::LIMIT));
    wall->transform().setPosition(center);
    wall->addComponent<engine::BoxCollider2D>()->setSize(size);
}
}  // namespace

engine::GameObject* buildArena(engine::Engine& e, const ArenaSize& size) {
    engine::GameObject* arena = e.createObject("Arena");
    float w = size.halfWidth;
    float h = size.halfHeight;
    float t = kThickness;
    addWall(e, arena, "Floor", {0.0f, -h - t / 2}, {2 * w + 2 * t, t});
    addWall(e, arena, "Ceiling", {0.0f, h + t / 2}, {2 * w + 2 * t, t});
    addWall(e, arena, "WallLeft", {-w - t / 2, 0.0f}, {t, 2 * h});
    addWall(e, arena, "WallRight", {w + t / 2, 0.0f}, {t, 2 * h});
    return arena;
}
