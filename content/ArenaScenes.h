#pragma once
// The arena scenes: "Arena" (the player's fighter and an idle opponent) and "Arena2P" (the
// opponent steered with the second player's axes).
#include "content/Arena.h"
#include "content/FighterTemplate.h"

namespace engine {
class Engine;
}

FighterSettings playerFighter();
// The camera (with the developer's launch key), the arena and the first player's stick; with
// `secondStick`, the second player's stick too.
void buildArenaStage(engine::Engine& engine, bool secondStick, const ArenaSize& size = {});
// The camera, the arena, the hit effects and the bullet pool: the fight scenes' sticks come
// with their screens.
void buildFightArena(engine::Engine& engine, const ArenaSize& size = {});
FighterSettings opponentFighter(FighterControl control);
// One of several enemies in a scene: named "Enemy1", "Enemy2"... and put on the enemy body
// layers in turn.
FighterSettings inEnemySlot(FighterSettings settings, int slot);
void buildArenaScene(engine::Engine& engine);
void buildArena2PScene(engine::Engine& engine);
