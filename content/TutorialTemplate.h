#pragma once
// Registers the tutorial overlay under its resource path "canvasTutorial"; the match
// controller copies it into a level's scene at its first opening.
namespace engine {
class Engine;
}

void registerTutorialTemplate(engine::Engine& engine);
