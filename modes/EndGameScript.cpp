/*
 * Switches the end-screen panel between its three results and fills in the endless score.
 * GUIManager shows the panel first and then calls onWin() or _onLose(), which set the parts for
 * their result and hide the opposing ones, so a win after a revived loss leaves nothing of the
 * loss behind. The endless result goes on through getBestKill() to showBestKill().
 */
#include "modes/EndGameScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/BestKill.h"
#include "frame/StoredKeys.h"
#include "frame/SceneRefs.h"
#include "modes/EndCelebration.h"
#include "modes/EndlessModeManager.h"
#include "modes/GUIScreenSpace.h"
#include "services/GameSdkRellum.h"

void EndGameScript::start() { gameObject().setActive(false); }

namespace {
void hideFightControls() {
    if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) {
        setShown(screen->GUIPlay, false);
        setShown(screen->btnPause, false);
    }
}
}  // namespace

void EndGameScript::onWin() {
    hideFightControls();
    setShown(titleWin, true);
    setShown(titleLose, false);
    setShown(btnNextLevel, true);
    setShown(endgameNormal, true);
    setShown(endLessModeGo, false);
    setShown(mes1, true);
    setShown(mes2, true);
    setShown(mes3, true);
    if (EndCelebration* rewards = celebration.get()) {
        // The object is made active before begin(), as its update() drives the celebration.
        // GUIManager has the missions judged only after onWin() returns.
        rewards->gameObject().setActive(true);
        rewards->begin();
    }
}

void EndGameScript::_onLose(bool endlessMode) {
    hideFightControls();
    if (EndCelebration* rewards = celebration.get()) rewards->gameObject().setActive(false);
    // Also reached when the whole endless pool is beaten, since GUIManager ends that run through
    // OnLose(). The titles and mission rows are left untouched here.
    if (endlessMode) {
        setShown(endgameNormal, false);
        setShown(endLessModeGo, true);
        getBestKill();
        return;
    }
    setShown(endgameNormal, true);
    setShown(endLessModeGo, false);
    setShown(titleLose, true);
    setShown(titleWin, false);
    setShown(btnNextLevel, false);
    setShown(mes1, true);
    setShown(mes2, true);
    setShown(mes3, true);
}

namespace {
// The kills of the endless run; none without the endless manager.
int endlessRunKills() {
    const EndlessModeManager* run = EndlessModeManager::Instance_.get();
    return run ? run->count : 0;
}
}  // namespace

void EndGameScript::getBestKill() { showBestKill(endlessRunKills()); }

void EndGameScript::showBestKill(int score) {
    int best = engine::PlayerPrefs::GetInt(StoredKeys::BESTKILL);
    if (RecordBestKill(score)) {
        engine::PlayerPrefs::Save();
        GameSdkRellum::Instance(engine()).submitScoreToRank(kBestKillRank, score);
        // With 12 stored, a run of 15 shows 15 twice; a run of 9 leaves the best at 12 beside the
        // 9.
        best = score;
    }
    setLabel(txtBestkill, std::to_string(best));
    setLabel(txtCurrentkill, std::to_string(score));
}
