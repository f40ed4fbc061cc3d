#pragma once
// The two-player scenes "2 Player" and "2PlayerBoxer": the fighter on the primary controls is
// the player, the one on the second controls fights on the enemy side and is the roster's
// only entry. The boxer scene asks the match screens for the boxer variant.
namespace engine {
class Engine;
}

void buildTwoPlayerScene(engine::Engine& engine);
void buildTwoPlayerBoxerScene(engine::Engine& engine);
