#pragma once
// The main menu's own panels, each built on the menu canvas and returned shown (the menu
// controller decides what is shown at start):
// - "GUIStart", the title: the game's name, the fighters' picture, "btnOnePlayer" and the
//   row "btnOptions", "btnBoosters", "btnDaily", "btnExit" (also the Back key's button here),
//   and the leaderboard's tiles (content/menu/LeaderboardPanel.h);
// - "GUIComingSoon", the notice of content still to come, closed by "btnBackComingSoon";
// - "GUIExit", the exit confirmation: "btnYesExit", "btnNoExit" (the Back key's button);
// - "GUIOptions", the options with the game-speed slider, closed by "btnOptionsBack";
// - "GUIBoosters", the booster shop: its title, the shelf of BoosterShop.h and "btnBackBoosters".
namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

engine::GameObject* buildTitlePanel(engine::GameObject* canvas);
engine::GameObject* buildComingSoonPanel(engine::GameObject* canvas);
engine::GameObject* buildExitPanel(engine::GameObject* canvas);
engine::GameObject* buildMenuOptionsPanel(engine::GameObject* canvas);
engine::GameObject* buildBoostersPanel(engine::GameObject* canvas);

// The coin balance in the top right corner, above every panel; returns its label "txtCoin",
// which shows the balance the menu loaded once the menu starts.
engine::Text* buildCoinBadge(engine::GameObject* canvas);

// The world behind the menu: the main camera with its fly-to effect, the arena's two halves
// and the split line at y = 0 between them.
void buildMenuBackdrop(engine::Engine& engine);
