#pragma once
// What both players' input components share: each frame, two named input axes become the
// steering direction of the fighter's MovementScript, unchanged (no dead zone, scaling or
// smoothing), also while the fight is frozen or paused. Steering runs before every
// MovementScript in the frame, so the stick of a frame moves the fighter in that frame.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "fighters/FighterHealth.h"
#include "fighters/MovementScript.h"

class HumanSteering : public engine::Component {
public:
    engine::Ref<MovementScript> movement;

    void start() override;
    void update() override;

    // The share of health left, in percent.
    int perHealthLeft() const;
    // Clears the damage taken (the health booster).
    void resetDameHealth();
    // Puts the dead fighter together again (continuing after a death).
    void revivePlayer();

protected:
    HumanSteering(std::string_view horizontalAxis, std::string_view verticalAxis)
        : horizontalAxis_(horizontalAxis), verticalAxis_(verticalAxis) {
        setExecutionOrder(MovementScript::kSteeringOrder);
    }

private:
    engine::Ref<FighterHealth> healthPlayer;
    std::string_view horizontalAxis_;
    std::string_view verticalAxis_;
};
