#pragma once
// The menu's rewarded-video coins:
// - the title's tile "btnVideoCoins" (in the rail above the social tile), lit by its rim
//   "effetQua" while videos are left and covered by "blockQua" once they are used up;
// - the panel "GUIVideoCoins" it opens: the three digit wheels "txtNumber0".."txtNumber2",
//   the videos left "txtCount", the watch button "btnWatchVideo" (covered by "blockClick"
//   once the allowance is used up), the more-games button "btnGift" and "btnBackVideo".
// The watch button asks the publisher SDK for a rewarded video; a video watched to the end
// shows the panel and spins the wheels, and the number they stop on is paid in coins.
namespace engine {
class GameObject;
}  // namespace engine

class WatchVideoGetCoin;

// The title's tile; the panel's builder wires it.
void buildVideoCoinsTile(engine::GameObject* title);

// Builds the panel (hidden) and the "WatchVideoGetCoin" object (the scene sets its pop-up and
// coin label); wires the title's tile.
WatchVideoGetCoin* buildVideoCoinsPanel(engine::GameObject* canvas, engine::GameObject* title);
