#pragma once
// The fight's clock and zoom. The fight starts frozen on a wide shot; the opening zoom brings
// the camera in on real time while the countdown runs. Once the fight runs, every frame holds
// the time scale at the scene's normal speed, or at a crawl for a moment after each damaging
// hit, and keeps the physics step in proportion (50 steps per real second at any speed). A
// death slows time further for one frame. The zoom drives widen or tighten the camera only
// at normal speed. Every change of the time scale made here is told on the match channel.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
}

class SlowMotionScript : public engine::Component {
public:
    static inline engine::Ref<SlowMotionScript> Instance;

    static constexpr float kOpeningSize = 16.0f;   // the wide shot the fight opens on
    static constexpr float kNormalCamSize = 14.0f;  // SetCamNormal's size
    static constexpr float kOpeningStep = 0.02f;    // per opening-zoom step
    static constexpr float kHitZoomStep = 0.1f;     // per frame, zooming in
    static constexpr float kPhysicsStepAtScale1 = 0.02f;
    static constexpr double kDeathSlowSeconds = 0.8;  // real time
    static constexpr double kDriveSwitchSeconds = 0.25;  // real time

    float ortgSizeMin = 0.0f;
    float ortgSizeMax = 0.0f;  // raised by 2 before the first frame
    float ortgSizeNormal = 0.0f;
    float timeScale = 1.0f;  // the fight's normal speed; the match controller restores it too
    float smooth = 0.0f;     // real seconds between opening-zoom steps
    bool camstart = true;    // frozen until the countdown ends; the countdown clears it
    float speedZoomOut = 0.0f;  // size units per game second
    bool lookedPlayer = false;  // stay tight and pull in on hits, or slowly widen
    float timeSacleOnHit = 0.05f;
    float realtimeCDOnHit = 0.2f;  // quiet real seconds that end a hit slow-down
    bool stopcam = false;

    void awake() override;
    void start() override;
    void update() override;

    // A damaging hit: starts a slow-down, or extends the one in progress (only when the
    // slow-motion option slows every hit).
    void _SlowOnHit();
    // A death: 0.01 at once, then a slow-down of at least 0.8 real seconds (unless the
    // slow-motion option is off).
    void _slowOnDeath();
    // The opening zoom, on real time so that it moves while the fight is frozen (the match
    // controller starts the countdown with it).
    void startCamZoom();
    // The camera's size to 14 at once; a slow-down in progress goes on.
    void SetCamNormal();
    void _zoomIn();

    bool slowingDown() const { return slowOnHit; }

private:
    engine::Ref<engine::Camera> cam;
    bool zoomIn = false;
    bool zoomOUT = false;
    bool outslow = false;
    bool delaySwitchZoomIn = false;
    bool delaySwitchZoomOut = false;
    bool slowOnHit = false;
    int countSlowOnHit = 0;
    int countSlowOnHitLate = 0;
    bool slowDeath = false;
    // A death's 0.01 holds until a whole frame has run at it: a death that comes from this
    // frame's contacts would otherwise be overwritten by this frame's own per-frame call.
    bool deathScaleHeld = false;
    std::uint64_t deathFrame = 0;

    void startHitSlowDown();
    // Sets the time scale and tells the match channel when it changed.
    void setTimeScale(float scale);
    void holdTimeScale();
    void requestDrive(bool in);
    void driveZoomOut();
    void driveZoomIn();
    float camSize() const;
    void setCamSize(float size);

    engine::Routine delayZoomStart();
    engine::Routine delaySwitch(bool in);
    engine::Routine checkSlowOnHit(double seconds);
    engine::Routine delaySlowDeath();
};
