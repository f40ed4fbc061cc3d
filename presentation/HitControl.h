#pragma once
// On each pooled copy of a particle effect: plays the copy's particles when it is shown and
// hands the copy back to its pool (deactivates it) once every particle has died.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleEmitter;
}

class HitControl : public engine::Component {
public:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    engine::Ref<engine::ParticleEmitter> pars;
};
