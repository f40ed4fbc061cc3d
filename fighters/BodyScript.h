#pragma once
// Pushes its body away whenever it runs into an object of one tag: along the line from the
// first contact point to that object's position, with `power` as a continuous force.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
}

class BodyScript : public engine::Component {
public:
    std::string nameTag;  // tag of the objects that push this body
    float power = 0.0f;

    void start() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    // Pushes the body with the normalised `direction` x power x ratio for the next step.
    void add_Force(engine::Vec2 direction, float ratio);

private:
    engine::Ref<engine::Rigidbody2D> rg2d;
};
