#pragma once
// The texts the match shows, by their keys in the language tables, and the lookup that turns
// a key into the text shown.
#include <string>
#include <string_view>

namespace matchTexts {

inline constexpr std::string_view Win = "WIN!";
inline constexpr std::string_view Lose = "LOSE!";
// A mode's last level won: the mode's display name, a line break, then this.
inline constexpr std::string_view Completed = "Completed!";
inline constexpr std::string_view LineBreak = "\r\n";
inline constexpr std::string_view Go = "GO!";
inline constexpr std::string_view CountdownSteps[] = {"3", "2", "1"};
// The two-player banner: "Player " + the winner's number + " win !".
inline constexpr std::string_view BannerPlayer = "Player ";
inline constexpr std::string_view BannerWins = " win !";
// The two-player result panel: "player " + the winner's number + " win !".
inline constexpr std::string_view ResultPlayer = "player ";
// Two-player rounds: "Player 1 takes the round", at the time limit "Time! " before it or
// before "Draw!", and the counter "Round " + the round's number.
inline constexpr std::string_view RoundTaken = " takes the round";
inline constexpr std::string_view TimeUp = "Time! ";
inline constexpr std::string_view Draw = "Draw!";
inline constexpr std::string_view RoundCaption = "Round ";
// The caption of the endless kill counter.
inline constexpr std::string_view KillCaption = "击杀 :";

// The text shown for `key` in the current language.
std::string shown(std::string_view key);

// "Player 2 win !" and the like.
std::string bannerWinner(std::string_view number);
std::string resultWinner(std::string_view number);
std::string roundWinner(std::string_view number);
// At the time limit: the round's winner, or the draw when `number` is empty.
std::string timeUp(std::string_view number);
std::string roundNumber(std::string_view number);
// The mode's display name (a key), a line break, "Completed!".
std::string completedMode(std::string_view nameUI);

}  // namespace matchTexts
