#pragma once
// The daily reward window of the main menu.
namespace engine {
class GameObject;
}

// Builds "DailyWindow" on the menu canvas: six day cards in a row ("btnDay1".."btnDay6":
// the day's name, its coins, a tick once collected; today's card lit, the others covered),
// a close button "btnCloseDaily", and the DailyManager that decides, before the first frame,
// whether the window stays open. The window must be active when the scene starts so that
// its manager runs. The menu sets DailyManager::booterItem to its coin badge's label.
engine::GameObject* buildDailyWindow(engine::GameObject* canvas);
