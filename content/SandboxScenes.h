#pragma once
// Fight scenes to try hits, deaths and the falling apart by hand: "Sandbox", the player's
// fighter against one enemy fighter steered by the second player's axes, and "Sandbox3",
// the player against three enemies that chase it (a weak, a normal and a strong one).
namespace engine {
class Engine;
}

void buildSandboxScene(engine::Engine& engine);
void buildSandbox3Scene(engine::Engine& engine);
