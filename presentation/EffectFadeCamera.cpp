/*
 * PlayEffect picks a target and raises playEffect; update then steps the main camera there frame
 * by frame and lowers the flag on arrival.
 */
#include "presentation/EffectFadeCamera.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace {
engine::Vec3 stepToward(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    float gap = engine::Vec3::distance(from, to);
    // Landing exactly on the target avoids overshoot: a gap of 10 with a step of 2 covers a fifth
    // of the way, a gap of 1 goes straight there. The zero test prevents a division by zero if
    // maxStep is negative.
    if (gap <= maxStep || gap == 0.0f) return to;
    return from + (to - from) * (maxStep / gap);
}
}  // namespace

void EffectFadeCamera::start() {
    camMain = engine::Camera::findMain(engine());
    Instance = this;
}

void EffectFadeCamera::PlayEffect(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= To.size()) {
        engine::Log::warning("EffectFadeCamera: no fly-to target " + std::to_string(index));
        return;
    }
    target = To[static_cast<std::size_t>(index)];
    playEffect = true;
}

void EffectFadeCamera::update() {
    engine::Camera* cam = camMain.get();
    if (!playEffect || !cam) return;
    engine::Transform& place = cam->transform();
    place.setPosition(stepToward(place.position(), target, duration));
    if (engine::Vec3::distance(place.position(), target) < kArrived) {
        playEffect = false;
        place.setPosition(From);
    }
}
