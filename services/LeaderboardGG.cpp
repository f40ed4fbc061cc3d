/*
 * Signs in and posts scores through two callbacks that awake builds and later calls reuse. start
 * checks the connection and calls LogIn; a successful answer reaches loginResult_, which posts
 * both stored numbers through OnAddStar and OnAdd_Kller. Those two check the sign-in themselves,
 * so a call made too early sends nothing. awake has to run before LogIn, since LogIn may call
 * loginResult_ directly and an empty std::function throws when called.
 */
#include "services/LeaderboardGG.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/LeaderboardService.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"
#include "services/ConnectivityWait.h"
#include "services/GPGSIds.h"

using engine::Log;
using engine::PlayerPrefs;

void LeaderboardGG::awake() {
    // Answers may come after this component is gone; they then do nothing.
    engine::Ref<LeaderboardGG> self = this;
    loginResult_ = [self](bool success) {
        LeaderboardGG* live = self.get();
        if (!live) return;
        if (!success) {
            Log::info("Login failed");
            return;
        }
        Log::info("Login Sucess");
        live->submitStored();
    };
    scoreResult_ = [](bool success) { Log::info(success ? "Update Score Success" : "Update Score Fail"); };
}

void LeaderboardGG::start() {
    startCoroutine(checkInternetConnection([this](bool online) {
        if (online) LogIn();
    }));
}

engine::Routine LeaderboardGG::checkInternetConnection(std::function<void(bool online)> callback) {
    return waitForConnectivity(engine(), std::move(callback));
}

void LeaderboardGG::LogIn() {
    Log::info("Log in LBBBBBBBBBBBBB");
    if (engine::LeaderboardService* service = engine().service<engine::LeaderboardService>()) {
        service->authenticate(loginResult_);
    } else {
        // With no service the failure answer is given here, so the login ends in the same log line
        // as a refused sign-in.
        loginResult_(false);
    }
}

void LeaderboardGG::OnShowLeaderBoard() { submitStored(); }

void LeaderboardGG::submitStored() {
    OnAddStar(PlayerPrefs::GetInt(StoredKeys::TOTALSTAR));
    OnAdd_Kller(PlayerPrefs::GetInt(StoredKeys::BESTKILL));
}

void LeaderboardGG::OnAddStar(int star) {
    engine::LeaderboardService* service = engine().service<engine::LeaderboardService>();
    // A number posted before the sign-in is dropped, not queued; the stored value stays, and a
    // later submitStored reads it again.
    if (!service || !service->isAuthenticated()) return;
    service->reportScore(star, GPGSIds::leaderboard_hight_star, scoreResult_);
}

void LeaderboardGG::OnAdd_Kller(int kill) {
    engine::LeaderboardService* service = engine().service<engine::LeaderboardService>();
    if (!service || !service->isAuthenticated()) return;
    service->reportScore(kill, GPGSIds::leaderboard_best_kiler, scoreResult_);
}
