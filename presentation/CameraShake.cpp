/*
 * Computes a circling offset that shrinks linearly with the time since the start.
 */
#include "presentation/CameraShake.h"

#include <cmath>
#include <numbers>

engine::Vec2 CameraShake::offset(double now) {
    if (!running) return {};
    double elapsed = now - startedAt;
    if (elapsed < 0.0 || elapsed >= kSeconds) {
        // A `now` before the start keeps the shake pending; reaching kSeconds ends it.
        running = elapsed < 0.0;
        return {};
    }
    double fade = 1.0 - elapsed / kSeconds;
    double angle = 2.0 * std::numbers::pi * kTurnsPerSecond * elapsed;
    float length = static_cast<float>(kAmplitude * fade);
    return {length * static_cast<float>(std::cos(angle)), length * static_cast<float>(std::sin(angle))};
}
