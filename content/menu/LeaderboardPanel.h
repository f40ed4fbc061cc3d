#pragma once
// The menu's leaderboard: the screen "GUILeaderboard" with the star board and the best-kill
// board ("txtStarsBest", "txtKillsBest", the player shown as "You"), "btnRank" (the
// publisher's own ranking) and "btnBackLeaderboard"; and the object "Leaderboard" that holds
// the menu's LeaderboardController and the screen's PanelLeaderboard. The screen starts
// hidden.
namespace engine {
class GameObject;
}  // namespace engine

engine::GameObject* buildLeaderboardPanel(engine::GameObject* canvas);

// The title's "btnLeaderboard" (opens the leaderboard through LeaderboardController) and
// "btnRate" (the rating page), the bottom row of its tile block in the lower right corner.
void buildTitleRankButtons(engine::GameObject* title);
