#pragma once
// The bullet every firearm fires and the scene's pool of them: the bullet template (a small
// bright tracer named "Bullet", tagged "SPIKES", attack kind BULLET) and the "BulletPool"
// object every fight scene gets, with its BulletPoolingManager and the shot sound.
namespace engine {
class Engine;
class GameObject;
struct Template;
}  // namespace engine

namespace bulletTuning {
// Flight speed in world units per game second: an arena's width in under two seconds.
inline constexpr float kMoveSpeed = 22.0f;
// Enough for every firearm of a crowded fight to keep several bullets in the air.
inline constexpr int kNumberBullet = 24;
}  // namespace bulletTuning

engine::Template bulletTemplate(float moveSpeed = bulletTuning::kMoveSpeed);
engine::GameObject* addBulletPool(engine::Engine& engine, int numberBullet = bulletTuning::kNumberBullet);
