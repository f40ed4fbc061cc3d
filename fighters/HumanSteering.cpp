/*
 * Copies two input axes into the fighter's MovementScript every frame and forwards health calls to
 * the FighterHealth that start looks up on the same object. Until that lookup succeeds, the health
 * share reads 0 and the other two calls do nothing.
 */
#include "fighters/HumanSteering.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

void HumanSteering::update() {
    MovementScript* target = movement.get();
    engine::InputSystem* input = engine().service<engine::InputSystem>();
    // With either one absent, h and v keep their last values.
    if (!target || !input) return;
    target->h = input->getAxis(horizontalAxis_);
    target->v = input->getAxis(verticalAxis_);
}

void HumanSteering::start() { healthPlayer = getComponent<FighterHealth>(); }

int HumanSteering::perHealthLeft() const {
    FighterHealth* health = healthPlayer.get();
    return health ? health->perHealthLeft() : 0;
}

void HumanSteering::resetDameHealth() {
    if (FighterHealth* health = healthPlayer.get()) health->resetDame();
}

void HumanSteering::revivePlayer() {
    if (FighterHealth* health = healthPlayer.get()) health->RevivePlayer();
}
