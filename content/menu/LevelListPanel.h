#pragma once
// The menu's level list "GUISelect": the mode's title, fifteen level buttons "btnLevel1" to
// "btnLevel15" in a 5 x 3 grid (big number, star row, lock cover) with their LevelManager,
// and the back button "btnBackLevels" to the mode list. The panel is returned shown;
// StartManager hides and shows it.
namespace engine {
class GameObject;
}

engine::GameObject* buildLevelListPanel(engine::GameObject* canvas);
