#pragma once
// The game's identifiers on the online leaderboard service: settings of the deployment,
// kept here and nowhere else. They name boards, they grant nothing, so they may be shown and
// logged. This deployment publishes to one pair of boards, the stars and the best endless
// kills; both leaderboard components post to them.
#include <string_view>

namespace GPGSIds {

inline constexpr std::string_view leaderboard_hight_star = "splitfall_total_stars";
inline constexpr std::string_view leaderboard_best_kiler = "splitfall_best_kills";

// Achievements the service knows of; the game unlocks none of them yet.
inline constexpr std::string_view achievement_first_win = "splitfall_first_win";
inline constexpr std::string_view achievement_ten_kills = "splitfall_ten_kills";
inline constexpr std::string_view achievement_all_stars = "splitfall_all_stars";
inline constexpr std::string_view achievement_endless_runner = "splitfall_endless_runner";
inline constexpr std::string_view achievement_boxer = "splitfall_boxer";

}  // namespace GPGSIds
