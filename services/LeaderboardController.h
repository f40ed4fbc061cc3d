#pragma once
// The menu's leaderboard component: before its first frame it checks that the device is
// online and, if so, signs in and posts the star total ("TOTALSTAR") and best endless kills
// ("BESTKILL") whatever the sign-in gave. Its posts make no sign-in check and ignore the
// results.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "services/GPGSIds.h"

class LeaderboardController : public engine::Component {
public:
    static inline engine::Ref<LeaderboardController> Instance;

    static constexpr std::string_view LEADERBOARD_STARS = GPGSIds::leaderboard_hight_star;
    static constexpr std::string_view LEADERBOARD_HS = GPGSIds::leaderboard_best_kiler;

    void awake() override;
    void start() override;

    // Opens the service's leaderboard screen, then posts both stored numbers.
    void showLeaderBoardsUI();
    void submitBomberStar(int star);
    void submitBomberHighScore(int score);

    engine::Routine checkInternetConnection(std::function<void(bool online)> callback);

private:
    void submitStored();
};
