/*
 * Turns a key press into a launch: the pointer is converted from screen to world space, and the
 * player's movement script gets the vector from its body to that point.
 */
#include "content/DevLaunchKey.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "fighters/PlayerMovement.h"

void DevLaunchKey::update() {
    engine::InputSystem* input = engine().service<engine::InputSystem>();
    if (!input || !input->getKeyDown(key)) return;
    PlayerMovement* player = PlayerMovement::Instance.get();
    engine::Camera* camera = engine::Camera::findMain(engine());
    MovementScript* movement = player ? player->movement.get() : nullptr;
    if (!movement || !camera || !movement->rigi2d) return;
    engine::Vec2 size = input->outputSize();
    engine::Vec2 target = camera->screenToWorld(input->mousePosition(),
                                                {static_cast<int>(size.x), static_cast<int>(size.y)});
    // Not normalised here: a body at (1, 2) and a pointer at (4, 6) give (3, 4).
    movement->add_force(target - movement->rigi2d->position());
}
