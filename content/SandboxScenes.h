#pragma once
// Fight scenes to try hits, deaths and the falling apart by hand: "Sandbox", the player's
// fighter against one enemy fighter steered by the second player's axes, and "Sandbox3",
// the player against three enemies that chase it (a weak, a normal and a strong one), and
// "Armory", a wide arena with every weapon lying on its floor in a row between the player and
// a dummy that stands still to be struck.
namespace engine {
class Engine;
}

void buildSandboxScene(engine::Engine& engine);
void buildSandbox3Scene(engine::Engine& engine);
void buildArmoryScene(engine::Engine& engine);
