#pragma once
// A system the engine steps in the physics phase of every frame, once per fixed step, before
// the first-frame calls of components that step made (the physics world is one). The engine
// owns the systems registered with it and frees them after the scene's objects.
namespace engine {

class FixedStepSystem {
public:
    virtual ~FixedStepSystem() = default;
    // One step of `dt` game seconds, with the calls it causes.
    virtual void step(float dt) = 0;
};

}  // namespace engine
