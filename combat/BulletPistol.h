#pragma once
// A bullet: placed and aimed by SetOnStart, it flies along its own x axis at `moveSpeed`
// world units per second of game time until it meets a "platform" or a body part (which
// deactivates it); deactivated by any cause it stops flying and waits in its pool.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
}

class BulletPistol : public engine::Component {
public:
    float moveSpeed = 0.0f;
    bool shooted = false;

    void awake() override;
    void update() override;
    void onDisable() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // Moves the bullet to `pos`, turns it to face `direction` and starts its flight.
    void SetOnStart(engine::Vec3 pos, engine::Vec3 direction);

private:
    void fly();
    void touch(engine::GameObject& other);
    engine::Ref<engine::Rigidbody2D> body;
};
