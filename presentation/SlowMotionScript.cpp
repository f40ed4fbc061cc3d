#include "presentation/SlowMotionScript.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "settings/PlayOptions.h"

namespace {
constexpr float kDeathTimeScale = 0.01f;
constexpr float kMaxSizeRaise = 2.0f;
}  // namespace

void SlowMotionScript::awake() {
    cam = engine::Camera::findMain(engine());
    setCamSize(kOpeningSize);
}

void SlowMotionScript::start() {
    Instance = this;
    ortgSizeMax += kMaxSizeRaise;
    zoomIn = zoomOUT = false;
    camstart = true;
    setTimeScale(0.0f);
    delaySwitchZoomIn = delaySwitchZoomOut = false;
}

void SlowMotionScript::setTimeScale(float scale) {
    engine::Time& time = engine().time();
    float before = time.timeScale();
    time.setTimeScale(scale);
    if (time.timeScale() != before) MatchEvents::publish(engine(), match::TimeScaleChanged{time.timeScale()});
}

float SlowMotionScript::camSize() const {
    engine::Camera* c = cam.get();
    return c ? c->orthographicSize() : 0.0f;
}

void SlowMotionScript::setCamSize(float size) {
    if (engine::Camera* c = cam.get()) c->setOrthographicSize(size);
}

void SlowMotionScript::update() {
    if (BadLogic::pause || stopcam || camstart) return;
    holdTimeScale();
    requestDrive(lookedPlayer);
    engine::Time& time = engine().time();
    // At a scale of 0.05 the step becomes 0.05 * 0.02 = 0.001 game seconds.
    time.setFixedDeltaTime(time.timeScale() * kPhysicsStepAtScale1);
    driveZoomOut();
    driveZoomIn();
}

void SlowMotionScript::holdTimeScale() {
    engine::Time& time = engine().time();
    if (deathScaleHeld && time.frameCount() <= deathFrame) return;
    deathScaleHeld = false;
    if (!slowOnHit) {
        setTimeScale(timeScale);
        return;
    }
    setTimeScale(timeSacleOnHit);
    if (lookedPlayer) {
        outslow = false;
        // The pull towards the fighters on a hit is a zoom pulse, left out with reduced motion.
        if (camSize() > ortgSizeMin && !PlayOptions::reduceMotion()) setCamSize(camSize() - kHitZoomStep);
    } else {
        outslow = true;
    }
}

// The drives move the size only at the normal speed, never while time is slowed.
void SlowMotionScript::driveZoomOut() {
    const engine::Time& time = engine().time();
    // The exact float comparison works because holdTimeScale assigns this very value when no
    // slow-down is on.
    if (zoomOUT && camSize() < ortgSizeMax && time.timeScale() == timeScale) {
        setCamSize(camSize() + speedZoomOut * time.deltaTime());
    }
}

void SlowMotionScript::driveZoomIn() {
    bool wanted = (!slowOnHit && camSize() > ortgSizeNormal) || (slowOnHit && outslow);
    if (zoomIn && wanted && engine().time().timeScale() == timeScale) setCamSize(camSize() - kHitZoomStep);
}

// Each request acts once: the drive it asks for (in or out) comes on 0.25 real seconds later.
void SlowMotionScript::requestDrive(bool in) {
    bool& asked = in ? delaySwitchZoomIn : delaySwitchZoomOut;
    // The flag of a direction stays set until the opposite one is requested, so the call made
    // every frame starts a coroutine only when lookedPlayer changes, and once at the beginning.
    if (asked) return;
    zoomIn = zoomOUT = false;
    delaySwitchZoomIn = in;
    delaySwitchZoomOut = !in;
    startCoroutine(delaySwitch(in));
}

engine::Routine SlowMotionScript::delaySwitch(bool in) {
    co_await engine::WaitForSecondsRealtime{kDriveSwitchSeconds};
    zoomIn = in;
    zoomOUT = !in;
}

void SlowMotionScript::_zoomIn() { zoomIn = true; }

void SlowMotionScript::startCamZoom() { startCoroutine(delayZoomStart()); }

engine::Routine SlowMotionScript::delayZoomStart() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime{smooth};
        // One unit of size takes 50 steps. Without a camera the size reads 0, which ends the loop
        // for any ortgSizeNormal of 0 or more.
        if (camSize() <= ortgSizeNormal) co_return;
        setCamSize(camSize() - kOpeningStep);
    }
}

void SlowMotionScript::SetCamNormal() { setCamSize(kNormalCamSize); }

// The slow-motion option is read at each hit, so a change in the pause panel applies at once:
// every damaging hit slows time, only a killing blow does, or nothing does.
void SlowMotionScript::_SlowOnHit() {
    if (PlayOptions::slowMotion() == PlayOptions::SlowMotion::EveryHit) startHitSlowDown();
}

void SlowMotionScript::startHitSlowDown() {
    ++countSlowOnHit;
    if (slowOnHit) return;
    countSlowOnHitLate = countSlowOnHit;
    slowOnHit = true;
    startCoroutine(checkSlowOnHit(realtimeCDOnHit));
}

void SlowMotionScript::_slowOnDeath() {
    PlayOptions::SlowMotion choice = PlayOptions::slowMotion();
    if (choice == PlayOptions::SlowMotion::Off) return;
    // With kills only the hit before the death was not counted: the death counts it here, so
    // a kill slows time just as it does with every hit.
    if (choice == PlayOptions::SlowMotion::KillsOnly) startHitSlowDown();
    slowOnHit = true;
    slowDeath = true;
    setTimeScale(kDeathTimeScale);
    deathScaleHeld = true;
    deathFrame = engine().time().frameCount();
    startCoroutine(delaySlowDeath());
    startCoroutine(checkSlowOnHit(kDeathSlowSeconds));
}

// Ends the slow-down once a whole wait passes without a new hit; during the first part of a
// death slow-down such a quiet wait only ends that part.
engine::Routine SlowMotionScript::checkSlowOnHit(double seconds) {
    for (;;) {
        co_await engine::WaitForSecondsRealtime{seconds};
        // With one hit both counts are 1 and the first wait ends the slow-down. A second hit makes
        // them 2 and 1, so the late count catches up and another wait follows.
        if (countSlowOnHit == countSlowOnHitLate) {
            if (slowDeath) {
                slowDeath = false;
            } else {
                slowOnHit = false;
            }
            countSlowOnHit = 0;
            countSlowOnHitLate = 0;
            co_return;
        }
        countSlowOnHitLate = countSlowOnHit;
        seconds = realtimeCDOnHit;
    }
}

engine::Routine SlowMotionScript::delaySlowDeath() {
    co_await engine::WaitForSecondsRealtime{kDeathSlowSeconds};
    slowDeath = false;
}
