#include "modes/SoloModeManager.h"

#include "engine/core/GameObject.h"
#include "frame/SceneRefs.h"
#include "modes/GUIScreenSpace.h"
#include "modes/MatchTexts.h"
#include "services/GameSdkRellum.h"

void SoloModeManager::start() {
    if (!Instance) Instance = this;
    setShown(SoloModeEndgame, false);
    setShown(SoloModePauseGame, false);
}

void SoloModeManager::clickPause() {
    setShown(SoloModePauseGame, true);
    setShown(SoloModeEndgame, false);
    setShown(CanvasPlayer2, false);
}

void SoloModeManager::click_Resume() {
    setShown(SoloModePauseGame, false);
    if (onResume) onResume();
    setShown(CanvasPlayer2, true);
}

void SoloModeManager::_OnEndGame(const std::string& numberPlayer) {
    setLabel(txtTitle, matchTexts::resultWinner(numberPlayer));
    setShown(SoloModeEndgame, true);
    setShown(SoloModePauseGame, false);
    setShown(CanvasPlayer2, false);
    if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) setShown(screen->GUIPlay, false);
}

void SoloModeManager::click_Retry() {
    setShown(SoloModeEndgame, false);
    if (onRetry) onRetry();
}

void SoloModeManager::click_Reset() { click_Retry(); }

void SoloModeManager::click_Menu() {
    setShown(SoloModeEndgame, false);
    if (onMenu) onMenu();
    GameSdkRellum::Instance(engine()).hideBanner();
}
