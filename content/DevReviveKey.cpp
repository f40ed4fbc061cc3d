/*
 * Revives the player's fighter on a key press, provided its HealthScript marks it dead and not
 * already in revival; otherwise the press is ignored.
 */
#include "content/DevReviveKey.h"

#include "combat/HealthScript.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "fighters/PlayerMovement.h"

void DevReviveKey::update() {
    engine::InputSystem* input = engine().service<engine::InputSystem>();
    if (!input || !input->getKeyDown(key)) return;
    PlayerMovement* player = PlayerMovement::Instance.get();
    HealthScript* health = player ? player->getComponent<HealthScript>() : nullptr;
    if (!health || !health->deathed || health->inRevive) return;
    player->revivePlayer();
}
