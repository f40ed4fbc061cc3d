#pragma once
// An enemy's steering: each frame it steers its ragdoll straight at the player and backs
// away while within `rangeAttack`, so it hovers at about that distance. When it is pushed
// (or, in the boxer mode, when it comes within range) it runs a short evasive pattern in
// real time: 0.5 s of retreat, 1 s of side-step, then 4 s in which no new pattern starts.
// Once the player is dead it writes no more steering, so the last one stays in force.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "fighters/EvasiveSteering.h"
#include "fighters/FighterHealth.h"
#include "fighters/MovementScript.h"

namespace engine {
class GameObject;
}

class EnemyMovement : public EvasiveSteering {
public:
    engine::Ref<MovementScript> movement;
    float rangeAttack = 0.0f;  // at or below this distance the enemy counts as in range
    // The boxer mode: within range the enemy asks for the evasive pattern instead of backing
    // off, and is not accelerated. The start-up copies it from the scene's kind of match.
    bool modeBoxer = false;

    EnemyMovement() { setExecutionOrder(MovementScript::kSteeringOrder); }

    // Finds the centre point and the player; runs once, however often it is called, so that
    // spawners may call it right after making the enemy.
    void start() override;
    void update() override;
    // Stopping the component ends a running pattern, so it can evade again when it returns.
    void onDisable() override;

    // Asks for the evasive pattern; ignored while one runs or is blocked.
    void switchDirection() override;

    // Working state, readable by tests and the headless report.
    bool evading() const { return switchDirec; }
    bool switchBlocked() const { return blockSwitch; }
    float measuredDistance() const { return distance; }

private:
    engine::Routine delaySwitchDirection();
    void steer();
    void measure();
    void endPattern();

    engine::Ref<engine::GameObject> transPlayer;
    engine::Ref<FighterHealth> targetMovement;
    float distance = 0.0f;
    engine::Vec3 direction;
    engine::Ref<engine::GameObject> pointCenter;
    bool inRanger = true;
    bool switchDirec = false;
    bool moveBackward = false;
    bool move90 = false;
    bool callStart = false;
    bool blockSwitch = false;
};
