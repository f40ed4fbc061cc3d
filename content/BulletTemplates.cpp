#include "content/BulletTemplates.h"

#include "combat/BulletPistol.h"
#include "combat/BulletPoolingManager.h"
#include "combat/TypeAttack.h"
#include "content/SceneAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/Vocabulary.h"

namespace {
// A streak in the highlight colour with a white-hot core, drawn over the fighters.
constexpr engine::Vec2 kTracerSize{0.46f, 0.09f};
constexpr engine::Vec2 kCoreSize{0.26f, 0.04f};
const engine::Color kTracer = engine::Color::rgba8(0xF2, 0xD1, 0x6B);
const engine::Color kCore = engine::Color::rgba8(0xFF, 0xF8, 0xE1);
constexpr int kTracerOrder = 6;

void addStreak(engine::GameObject* o, engine::Vec2 size, engine::Color color, int order) {
    auto* sprite = o->addComponent<engine::SpriteRenderer>();
    sprite->setShape(engine::ShapeKind::Capsule);
    sprite->setSize(size);
    sprite->setColor(color);
    sprite->setSortingOrder(order);
}

// A body that flies without gravity and does not spin, moved by its own velocity so that the
// physics' continuous collision sees thin limbs (a kinematic body would meet no static wall).
// Its collider lets everything through: a body part it touches sees the collision and takes
// the hit, the bullet itself pushes nothing and is pushed by nothing.
engine::GameObject* buildBullet(engine::Engine& e, float moveSpeed) {
    engine::GameObject* bullet = e.createObject("Bullet");
    bullet->setTag(tags::SPIKES);
    auto* body = bullet->addComponent<engine::Rigidbody2D>();
    body->setGravityScale(0.0f);
    body->setFixedRotation(true);
    body->setContinuousCollision(true);
    auto* collider = bullet->addComponent<engine::BoxCollider2D>();
    collider->setSize(kTracerSize);
    collider->setPassThrough(true);
    addStreak(bullet, kTracerSize, kTracer, kTracerOrder);
    engine::GameObject* core = e.createObject("Core", bullet);
    addStreak(core, kCoreSize, kCore, kTracerOrder + 1);
    bullet->addComponent<TypeAttack>()->typeAttack = TYPE_ATTACK::BULLET;
    bullet->addComponent<BulletPistol>()->moveSpeed = moveSpeed;
    return bullet;
}
}  // namespace

engine::Template bulletTemplate(float moveSpeed) {
    return {"Bullet", [moveSpeed](engine::Engine& e) { return buildBullet(e, moveSpeed); }};
}

engine::GameObject* addBulletPool(engine::Engine& engine, int numberBullet) {
    engine::GameObject* root = engine.createObject("BulletPool");
    auto* pool = root->addComponent<BulletPoolingManager>();
    pool->prefBullet = bulletTemplate();
    pool->numberBullet = numberBullet;
    engine::GameObject* sound = engine.createObject("adShot", root);
    auto* source = sound->addComponent<engine::AudioSource>();
    source->setClip(engine::AudioSystem::of(engine).clip(clipNames::Shot));
    pool->ad = source;
    return root;
}
