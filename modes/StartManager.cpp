/*
 * Runs the main menu as a set of panels switched on and off, many of the changes with a fade and a
 * camera effect. The work in awake prepares the stored first-run values, the daily reward's flag
 * and the wallet; start then opens either the start screen or, when the ToLevel flag was stored,
 * the level list. The click handlers switch the panels they concern, and two of them go on to load
 * a scene after a delay.
 */
#include "modes/StartManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "economy/DailyManager.h"
#include "economy/Wallet.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/CoinManager.h"
#include "frame/FirstRun.h"
#include "frame/RAMMode.h"
#include "frame/SceneRefs.h"
#include "frame/StoredKeys.h"
#include "frame/Vocabulary.h"
#include "modes/LevelManager.h"
#include "modes/SelectModeManager.h"
#include "presentation/EffectFadeCamera.h"
#include "presentation/FadeScript.h"
#include "settings/MusicAndSoundMan.h"
#include "settings/MusicManager.h"

using engine::PlayerPrefs;

void StartManager::awake() {
    Instance = this;
    // RoundReferee::timeOut, for one, sets the time scale to 0, so the menu sets normal speed
    // itself.
    engine().time().setTimeScale(1.0f);
    loadLevel = PlayerPrefs::GetInt(StoredKeys::ToLevel) == 1;
    engine::LocalDate today = engine().date().today();
    firstTimePlayGame = WriteFirstRunValues(today.day, today.month);
    if (firstTimePlayGame) CopyGameSpeed();
    // The daily reward starts its cycle again on the first run; it counts the day in start.
    if (DailyManager* daily = engine().findObjectOfType<DailyManager>(true)) daily->firstStart = firstTimePlayGame;
    if (Wallet* wallet = Wallet::of(engine())) wallet->load();
}

void StartManager::start() {
    setShown(GUIBoosters, false);
    setShown(GUIComingSoon, false);
    setShown(GUIContinue, false);
    setShown(GUIOptions, false);
    if (!loadLevel) {
        setShown(GUIStart, true);
        setShown(GUISelectMode, false);
        setShown(GUISelect, false);
        fadeIn(kOpeningFade);
    } else {
        // The list is filled for the mode whose key is in RAMMode::nameMode; a key that matches no
        // mode passes on an empty description. If either manager is missing the level panel still
        // opens, only without being filled here.
        if (LevelManager* levels = LevelManager::Instance.get()) {
            if (SelectModeManager* modes = SelectModeManager::Instance.get()) {
                levels->_setInfo(modes->GetInfoMode(RAMMode::nameMode));
            }
        }
        activeLevelManager();
        // The flag serves one opening: it is cleared and saved at once, so the next menu start
        // shows the start screen unless something sets it again.
        PlayerPrefs::SetInt(StoredKeys::ToLevel, 0);
        PlayerPrefs::Save();
    }
    if (MusicAndSoundMan* sound = MusicAndSoundMan::Instance.get()) sound->changeInfo();
    if (MusicManager* music = MusicManager::Instance.get()) music->playClipBG();
    CoinManager::totalStar = PlayerPrefs::GetInt(StoredKeys::TOTALSTAR);
}

void StartManager::fadeIn(float duration) {
    if (FadeScript* f = fade.get()) f->loadIn(duration);
}

// The number goes straight to the effect: moving to the continue panel or the mode list passes 0,
// moving back to the start screen or on to the level list passes 1.
void StartManager::sweep(int target) {
    if (EffectFadeCamera* effect = EffectFadeCamera::Instance.get()) effect->PlayEffect(target);
}

void StartManager::one_player() {
    setShown(GUIContinue, true);
    setShown(GUIStart, false);
    fadeIn(kPanelFade);
    sweep(0);
}

void StartManager::click_Back_Continue() {
    setShown(GUIStart, true);
    setShown(GUIContinue, false);
    fadeIn(kPanelFade);
    sweep(1);
}

// Also the way back from the level list, so it hides the other three main panels whichever of them
// was open.
void StartManager::activeSelectMode() {
    engine().time().setTimeScale(1.0f);
    setShown(GUISelectMode, true);
    setShown(GUIContinue, false);
    setShown(GUIStart, false);
    setShown(GUISelect, false);
    fadeIn(kPanelFade);
    sweep(0);
}

void StartManager::levelMan_clickBack() { activeSelectMode(); }

void StartManager::modeMan_back() {
    setShown(GUIContinue, true);
    setShown(GUIStart, false);
    setShown(GUISelectMode, false);
    fadeIn(kPanelFade);
    sweep(0);
}

// This only shows the panel; the levels must be filled in through LevelManager::_setInfo, as start
// does just before calling it.
void StartManager::activeLevelManager() {
    setShown(GUISelect, true);
    setShown(GUIContinue, false);
    setShown(GUISelectMode, false);
    setShown(GUIStart, false);
    fadeIn(kPanelFade);
    sweep(1);
}

void StartManager::click_Back_ComingSoon() {
    setShown(GUIStart, true);
    setShown(GUIComingSoon, false);
    setShown(GUIContinue, false);
    fadeIn(kPanelFade);
    sweep(1);
}

// The question opens without closing the panel behind it, so answering no only has to hide it
// again, with no fade or camera effect.
void StartManager::click_Exit() {
    setShown(GUIExit, true);
    setShown(GUIComingSoon, false);
}

void StartManager::click_No_Exit() {
    setShown(GUIExit, false);
    setShown(GUIComingSoon, false);
}

void StartManager::click_Yes_Exit() { engine().requestQuit(); }

void StartManager::click_Options() {
    setShown(GUIOptions, true);
    setShown(GUIComingSoon, false);
}

void StartManager::click_Back_Options() {
    setShown(GUIStart, true);
    setShown(GUIOptions, false);
    setShown(GUIComingSoon, false);
    fadeIn(kPanelFade);
    sweep(1);
}

void StartManager::click_Boosters() {
    setShown(GUIBoosters, true);
    setShown(GUIComingSoon, false);
    fadeIn(kPanelFade);
    sweep(1);
}

// Neither boosters handler touches the panel underneath, so closing the boosters returns to
// whatever was open before.
void StartManager::clik_Back_Boosters() {
    setShown(GUIBoosters, false);
    setShown(GUIComingSoon, false);
    fadeIn(kPanelFade);
    sweep(0);
}

void StartManager::click_EndlessMode() {
    // Until the endless scene exists the hub stays as it is.
    if (!engine().scenes().find(sceneNames::EndlessMode)) {
        engine::Log::warning("The scene \"" + std::string(sceneNames::EndlessMode) +
                             "\" is not in this build; the menu stays.");
        return;
    }
    // From here on the panels are off and nothing in this method brings them back, so the scene
    // check has to come first.
    setShown(GUIStart, false);
    setShown(GUIContinue, false);
    fadeIn(kEndlessFade);
    sweep(1);
    startCoroutine(delayLoadScene(sceneNames::EndlessMode));
}

void StartManager::click_2Player() {
    setShown(GUIStart, false);
    setShown(GUIContinue, false);
    fadeIn(kPanelFade);
    sweep(1);
    startCoroutine(delayLoadScene(sceneNames::TwoPlayer));
}

void StartManager::offAll() { setShown(GUIStart, false); }

void StartManager::fade_LoadOut(float duration) {
    if (FadeScript* f = fade.get()) f->loadOut(duration);
}

// The music stops ahead of the wait, not at the load. The wait is in real seconds, so the time
// scale does not stretch it, and the text behind the scene name must stay valid until the load.
engine::Routine StartManager::delayLoadScene(std::string_view scene) {
    if (MusicManager* music = MusicManager::Instance.get()) music->stopMusic();
    co_await engine::WaitForSecondsRealtime{kLoadDelay};
    engine().loadScene(scene);
}
