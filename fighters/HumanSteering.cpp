#include "fighters/HumanSteering.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

void HumanSteering::update() {
    MovementScript* target = movement.get();
    engine::InputSystem* input = engine().service<engine::InputSystem>();
    if (!target || !input) return;
    target->h = input->getAxis(horizontalAxis_);
    target->v = input->getAxis(verticalAxis_);
}
