#pragma once
// Drives a ragdoll fighter as a whole: each frame it turns and accelerates one main body
// along the steering direction, and it switches the fighter's gravity at y = 0 (above the
// line the fighter falls upwards). A launch (`add_force`) locks steering for a while; a
// light push (`add_force_FixAI`) does not, but makes an enemy run its evasive pattern.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"

class EvasiveSteering;

class MovementScript : public engine::Component {
public:
    // The execution order of steering components (players' input, enemy steering): they run
    // before every MovementScript, so the steering of a frame moves the fighter in that frame.
    static constexpr int kSteeringOrder = -100;

    engine::Ref<engine::Rigidbody2D> rigi2d;  // the main body
    float moveSpeed = 0.0f;
    float h = 0.0f;
    float v = 0.0f;
    std::vector<engine::Ref<engine::Rigidbody2D>> rigi2dAll;
    float gravity = 1.0f;
    float power = 0.0f;  // raised before the first frame in a boxer match
    static constexpr float kBoxerPowerRaise = 200.0f;
    float timeLockControl = 0.0f;
    float speedRo = 1.0f;
    bool inranger = false;
    bool addForceFixAI = false;

    void start() override;
    void update() override;

    void setHV(float hTemp, float vTemp) {
        h = hTemp;
        v = vTemp;
    }
    void add_force(engine::Vec2 direction);
    void add_force_FixAI(engine::Vec2 direction);
    void revivePlayer();
    void SetGravity(float value);
    void checkGravity();

    // Working state, readable by tests and the headless report.
    bool isUp() const { return isUp_; }
    bool launchLocked() const { return isAdded; }
    bool launchCooldown() const { return delayAddForce; }
    float steeringSpeed() const { return speedTemp; }
    float turningRate() const { return angleTemp; }

private:
    engine::Routine delayLaunchCooldown();
    engine::Routine delayLaunchLock();
    engine::Routine delayFixAI();
    void scaleVelocityAlong(engine::Vec2 unitDirection);

    engine::Ref<EvasiveSteering> enemyMovemet;
    float angleTemp = 0.0f;
    float speedTemp = 0.0f;
    bool isUp_ = false;
    bool isAdded = false;
    float speedVelocity = 0.0f;
    int countAdd = 0;
    int countAddLate = 0;
    bool delayAddForce = false;
};
