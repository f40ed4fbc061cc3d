#pragma once
// The leaderboard service of a device without an online platform (the desktop): the local
// player is always the one signed in, and every board keeps the player's best score in the
// device store, under "LEADERBOARD_BEST_" + the board's id, as decimal text (the whole 64-bit
// range). A lower score never replaces a higher one, as an online board ranks a player by
// their best. The leaderboard screen is whatever the game hands to `openScreen`.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/LeaderboardService.h"

namespace engine {

class OfflineLeaderboard : public LeaderboardService {
public:
    static constexpr std::string_view kKeyPrefix = "LEADERBOARD_BEST_";

    // Opens the game's own leaderboard screen; unset, showing the screen only logs.
    std::function<void()> openScreen;

    void authenticate(Result done) override;
    bool isAuthenticated() const override { return signedIn_; }
    // Keeps the higher of `value` and the stored best and saves; fails (false) for an empty
    // board id or when the store could not be saved.
    void reportScore(std::int64_t value, std::string_view board, Result done) override;
    void showLeaderboardUI() override;

    // The stored best of `board`; empty when nothing was posted to it (or the stored text is
    // not a number).
    static std::optional<std::int64_t> storedBest(std::string_view board);
    // Every board with a stored best, in id order.
    static std::vector<std::pair<std::string, std::int64_t>> storedBests();

private:
    bool signedIn_ = false;
};

}  // namespace engine
