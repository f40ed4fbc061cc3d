#pragma once
// Publishes the player's star total ("TOTALSTAR") and best endless kills ("BESTKILL") to the
// online leaderboards after a sign-in, logging how each step went. Before its first frame it
// checks that the device is online and, if so, signs in; offline it waits for a button.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class LeaderboardGG : public engine::Component {
public:
    void awake() override;
    void start() override;

    // Logs "Log in LBBBBBBBBBBBBB" and signs in; on success logs "Login Sucess" and posts both
    // stored numbers, on failure logs "Login failed".
    void LogIn();
    // Posts both stored numbers (it opens no screen).
    void OnShowLeaderBoard();
    // Post to the star board and the best-kill board when signed in (else nothing), then
    // log "Update Score Success" or "Update Score Fail".
    void OnAddStar(int star);
    void OnAdd_Kller(int kill);
    void OnLogOut() {}

    engine::Routine checkInternetConnection(std::function<void(bool online)> callback);

private:
    void submitStored();

    std::function<void(bool)> loginResult_;
    std::function<void(bool)> scoreResult_;
};
