#include "fighters/HumanSteering.h"

#include "engine/core/Engine.h"
#include "combat/HealthScript.h"
#include "engine/input/InputSystem.h"

void HumanSteering::update() {
    MovementScript* target = movement.get();
    engine::InputSystem* input = engine().service<engine::InputSystem>();
    if (!target || !input) return;
    target->h = input->getAxis(horizontalAxis_);
    target->v = input->getAxis(verticalAxis_);
}

void HumanSteering::start() { healthPlayer = getComponent<HealthScript>(); }

int HumanSteering::perHealthLeft() const {
    HealthScript* health = healthPlayer.get();
    return health ? health->perHealthLeft() : 0;
}

void HumanSteering::resetDameHealth() {
    if (HealthScript* health = healthPlayer.get()) health->resetDame();
}

void HumanSteering::revivePlayer() {
    if (HealthScript* health = healthPlayer.get()) health->RevivePlayer();
}
