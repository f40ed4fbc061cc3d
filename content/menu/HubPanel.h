#pragma once
// The menu's one-player hub "GUIContinue": the continue card "btnContinue" with the level
// last started, or the first level on a new profile, and the best endless kills
// (ContinueScript), the ways into the modes ("btnModes", "btnEndless"), the two-player
// choices ("btnTwoPlayer" opens the sub-menu with "btnClassic" and "btnBoxer") and the back
// button "btnBackHub" to the title. The panel is returned shown; StartManager hides and shows it.
namespace engine {
class GameObject;
}

engine::GameObject* buildHubPanel(engine::GameObject* canvas);
