/*
 * Turns the steering in h and v into rotation and velocity of the main body, and flips the gravity
 * of all bodies when that body crosses y = 0. Launches and light pushes first reshape the current
 * velocity, then add a force and restart the acceleration ramp. Coroutines end the launch
 * cooldown, the steering lock and the push lock, each with its own flag.
 */
#include "fighters/MovementScript.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "fighters/EvasiveSteering.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "frame/MatchKind.h"

using engine::Vec2;

void MovementScript::start() {
    rigi2dAll.clear();
    for (engine::Rigidbody2D* body : gameObject().getComponentsInChildren<engine::Rigidbody2D>()) {
        rigi2dAll.emplace_back(body);
    }
    enemyMovemet = getComponent<EvasiveSteering>();
    delayAddForce = false;
    // Needs rigi2dAll filled above, since it sets the gravity of each body in that list.
    checkGravity();
    inranger = false;
    speedRo = 1.0f;
    if (const MatchKind* match = MatchKind::of(engine()); match && match->modeBoxer) power += kBoxerPowerRaise;
    // A step of 0 would keep speedTemp at 0, and the fighter would never accelerate.
    speedVelocity = BadLogic::speedVelocity == 0.0f ? 0.1f : BadLogic::speedVelocity;
}

void MovementScript::update() {
    // A launch lock suspends turning, acceleration and the gravity flip alike.
    if (isAdded) return;
    engine::Rigidbody2D* body = rigi2d.get();
    if (!body) return;
    angleTemp = std::atan2(v, h) * engine::kRadToDeg;
    // The steering angle acts as a turning rate, not a target: straight up is 90, so a 0.02 s
    // frame at speedRo 1 turns the body by 1.8 degrees. No steering gives 0 and no turn.
    body->moveRotation(body->rotation() + angleTemp * engine().time().deltaTime() * speedRo);
    if (speedTemp < moveSpeed) speedTemp += speedVelocity;
    if (!inranger && !delayAddForce) {
        // The cap is tested before adding, so one frame may carry a component past it.
        Vec2 velocity = body->velocity();
        if (std::abs(velocity.x) < moveSpeed) body->setVelocity({velocity.x + h * speedTemp, velocity.y});
        velocity = body->velocity();
        if (std::abs(velocity.y) < moveSpeed) body->setVelocity({velocity.x, velocity.y + v * speedTemp});
    }
    // isUp_ limits the flip to one per crossing; at exactly 0 the current side is kept.
    if (body->position().y > 0.0f && !isUp_) {
        isUp_ = true;
        SetGravity(-gravity);
    }
    if (body->position().y < 0.0f && isUp_) {
        isUp_ = false;
        SetGravity(gravity);
    }
}

void MovementScript::SetGravity(float value) {
    for (auto& ref : rigi2dAll) {
        if (engine::Rigidbody2D* body = ref.get()) body->setGravityScale(value);
    }
    // Comes after the loop, so a main body that is in the list ends at twice the value: -1 for the
    // parts gives it -2.
    if (engine::Rigidbody2D* main = rigi2d.get()) main->setGravityScale(main->gravityScale() * 2.0f);
}

void MovementScript::checkGravity() {
    engine::Rigidbody2D* main = rigi2d.get();
    if (main && main->position().y > 0.0f) {
        isUp_ = true;
        SetGravity(-gravity);
    } else {
        isUp_ = false;
        SetGravity(gravity);
    }
}

// Keeps the share of the motion that runs along the direction, removes the rest and
// reverses motion against a negative component.
void MovementScript::scaleVelocityAlong(Vec2 unitDirection) {
    engine::Rigidbody2D* body = rigi2d.get();
    if (!body) return;
    Vec2 velocity = body->velocity();
    // For example, velocity (5, 2) along (0.6, -0.8) becomes (3, -1.6).
    body->setVelocity({velocity.x * unitDirection.x, velocity.y * unitDirection.y});
}

void MovementScript::add_force(Vec2 direction) {
    if (!delayAddForce) {
        ++countAdd;
        delayAddForce = true;
        Vec2 unit = direction.normalized();
        scaleVelocityAlong(unit);
        speedTemp = 0.0f;
        if (engine::Rigidbody2D* body = rigi2d.get()) body->addForce(unit * power * BadLogic::rangerMoveScript);
        startCoroutine(delayLaunchCooldown());
        MatchEvents::publish(engine(), match::FighterLaunched{gameObject().instanceId()});
    }
    if (!isAdded) {
        // Taken after the increment above, so the launch that starts the lock does not count as a
        // new one.
        countAddLate = countAdd;
        isAdded = true;
        startCoroutine(delayLaunchLock());
    }
}

engine::Routine MovementScript::delayLaunchCooldown() {
    co_await engine::WaitForSecondsRealtime{0.2};
    co_await engine::WaitForEndOfFrame{};
    delayAddForce = false;
}

// The lock lasts until a whole wait passes with no new launch applied.
engine::Routine MovementScript::delayLaunchLock() {
    for (;;) {
        co_await engine::WaitForSeconds{timeLockControl};
        // With a 1 s wait, launches at 0 s and 0.6 s make the counts differ at 1 s, so the lock
        // holds until 2 s.
        if (countAddLate == countAdd) {
            // The body may have crossed the line while update() was suspended, so its side is
            // determined afresh.
            checkGravity();
            isAdded = false;
            countAdd = 0;
            countAddLate = 0;
            co_return;
        }
        countAddLate = countAdd;
    }
}

void MovementScript::add_force_FixAI(Vec2 direction) {
    if (!addForceFixAI) {
        Vec2 unit = direction.normalized();
        scaleVelocityAlong(unit);
        speedTemp = 0.0f;
        // Half a launch's force: power 100 and multiplier 6 give 300 instead of 600.
        if (engine::Rigidbody2D* body = rigi2d.get()) body->addForce(unit * (power / 2.0f) * BadLogic::rangerMoveScript);
        startCoroutine(delayFixAI());
        addForceFixAI = true;
    }
    // Also while the push lock holds: an enemy that keeps touching another keeps asking.
    if (EvasiveSteering* enemy = enemyMovemet.get()) enemy->switchDirection();
}

engine::Routine MovementScript::delayFixAI() {
    co_await engine::WaitForSecondsRealtime{0.5};
    addForceFixAI = false;
}

// Leaves power alone, unlike start(), so the boxer raise is not added a second time.
void MovementScript::revivePlayer() {
    delayAddForce = false;
    checkGravity();
    speedTemp = 0.0f;
    addForceFixAI = false;
    isAdded = false;
    speedRo = 1.0f;
    countAdd = 0;
}
