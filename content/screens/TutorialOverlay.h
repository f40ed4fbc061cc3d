#pragma once
// The tutorial overlay that a level's first opening shows over the mission panel: its
// canvas, above the match panels and under the fade, with the TutorialManager wired to the
// two tip pages, their markers, the next-page button, the drag area that flips the pages,
// the two layout buttons with their covers and the two closing buttons.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace screens {

engine::GameObject* buildTutorialOverlay(engine::Engine& engine);

}  // namespace screens
