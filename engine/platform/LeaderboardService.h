#pragma once
// The social platform's leaderboards, reached as an engine service
// (engine.service<LeaderboardService>()): sign the local player in, post a score to a board,
// show the platform's own leaderboard screen. Results come back through callbacks on the main
// thread, at once or in a later frame, as the platform answers. No service attached means
// there is no platform to post to.
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

class LeaderboardService {
public:
    using Result = std::function<void(bool success)>;

    virtual ~LeaderboardService() = default;

    // Signs the local player in; `done` gets whether that worked.
    virtual void authenticate(Result done) = 0;
    virtual bool isAuthenticated() const = 0;
    // Posts `value` to the board `board`; `done` gets whether the platform took it.
    virtual void reportScore(std::int64_t value, std::string_view board, Result done) = 0;
    // Opens the platform's leaderboard screen.
    virtual void showLeaderboardUI() = 0;
};

}  // namespace engine
