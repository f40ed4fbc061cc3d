#pragma once
// A saw blade's sound: muted unless sound is switched on, played once whenever something
// starts touching the blade and it is not already playing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

class SawBladeScript : public engine::Component {
public:
    engine::Ref<engine::AudioSource> ads;

    void start() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
};
