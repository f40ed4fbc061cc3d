/*
 * Runs a chain of callbacks: the connectivity answer starts the sign-in, and the sign-in's answer,
 * whatever it is, leads to submitStored. Opening the board screen ends in submitStored too, so
 * both paths read the numbers afresh from PlayerPrefs. The service is looked up again at every
 * use, and when there is none that step is skipped quietly.
 */
#include "services/LeaderboardController.h"

#include "engine/core/Engine.h"
#include "engine/platform/LeaderboardService.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"
#include "services/ConnectivityWait.h"

using engine::PlayerPrefs;

void LeaderboardController::awake() { Instance = this; }

void LeaderboardController::start() {
    startCoroutine(checkInternetConnection([this](bool online) {
        if (!online) return;
        engine::LeaderboardService* service = engine().service<engine::LeaderboardService>();
        if (!service) return;
        // The sign-in can answer after this component is gone, so its callback holds a Ref and
        // checks it instead of capturing this.
        engine::Ref<LeaderboardController> self = this;
        service->authenticate([self](bool) {
            if (LeaderboardController* live = self.get()) live->submitStored();
        });
    }));
}

engine::Routine LeaderboardController::checkInternetConnection(std::function<void(bool online)> callback) {
    return waitForConnectivity(engine(), std::move(callback));
}

void LeaderboardController::showLeaderBoardsUI() {
    if (engine::LeaderboardService* service = engine().service<engine::LeaderboardService>()) {
        service->showLeaderboardUI();
    }
    submitStored();
}

void LeaderboardController::submitStored() {
    submitBomberStar(PlayerPrefs::GetInt(StoredKeys::TOTALSTAR));
    submitBomberHighScore(PlayerPrefs::GetInt(StoredKeys::BESTKILL));
}

void LeaderboardController::submitBomberStar(int star) {
    if (engine::LeaderboardService* service = engine().service<engine::LeaderboardService>()) {
        service->reportScore(star, LEADERBOARD_STARS, {});
    }
}

void LeaderboardController::submitBomberHighScore(int score) {
    if (engine::LeaderboardService* service = engine().service<engine::LeaderboardService>()) {
        service->reportScore(score, LEADERBOARD_HS, {});
    }
}
