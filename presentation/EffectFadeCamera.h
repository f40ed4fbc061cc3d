#pragma once
// The menus' camera fly-to: moves the main camera toward one of its targets by at most
// `duration` units a frame, and once within 0.1 units of it puts the camera back at `From`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class EffectFadeCamera : public engine::Component {
public:
    static constexpr float kArrived = 0.1f;
    static inline engine::Ref<EffectFadeCamera> Instance;

    engine::Vec3 From{};
    std::vector<engine::Vec3> To = std::vector<engine::Vec3>(2);
    float duration = 0.0f;

    void start() override;
    void update() override;

    // Flies to target `index`; an index with no target is refused with a warning.
    void PlayEffect(int index);
    bool playing() const { return playEffect; }

private:
    engine::Ref<engine::Camera> camMain;
    bool playEffect = false;
    engine::Vec3 target{};
};
