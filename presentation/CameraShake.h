#pragma once
// A short, slight shake of the fight camera on a heavy hit: an offset that circles and fades
// to nothing over kSeconds of real time, never longer than kAmplitude. It is drawn only: the
// camera adds it to where it frames the fight and takes it off again, so nothing it moves
// reaches the fight or the framing. Deterministic, so seeded runs look the same.
#include "engine/core/Math.h"

class CameraShake {
public:
    static constexpr float kAmplitude = 0.2f;  // world units
    static constexpr double kSeconds = 0.15;   // real time
    static constexpr double kTurnsPerSecond = 20.0;

    // Starts a shake at real time `now`; a shake in progress starts over.
    void start(double now) { startedAt = now; running = true; }
    void stop() { running = false; }
    // The offset at real time `now`; zero once the shake has run its time.
    engine::Vec2 offset(double now);
    bool shaking() const { return running; }

private:
    double startedAt = 0.0;
    bool running = false;
};
