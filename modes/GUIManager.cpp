#include "modes/GUIManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "economy/MissionManager.h"
#include "engine/ui/Button.h"
#include "fighters/PlayerMovement.h"
#include "frame/BadLogic.h"
#include "frame/LevelProgress.h"
#include "frame/MatchEvents.h"
#include "frame/RAMMode.h"
#include "frame/SceneRefs.h"
#include "frame/StoredKeys.h"
#include "frame/Vocabulary.h"
#include "modes/EndGameScript.h"
#include "modes/EnemiesManager.h"
#include "modes/GUIScreenSpace.h"
#include "modes/PauseGameScript.h"
#include "modes/RoundReferee.h"
#include "modes/SoloModeManager.h"
#include "presentation/FadeScript.h"
#include "presentation/SlowMotionScript.h"
#include "services/GameSdkRellum.h"
#include "services/RellumAds.h"
#include "settings/MusicManager.h"

using engine::PlayerPrefs;

namespace {
constexpr int kFirstLevel = 1;

void stopMusic() {
    if (MusicManager* music = MusicManager::Instance.get()) music->stopMusic();
}

// Under the panels that wait for the player and under the end screen: quieter than the fight's.
void playCalmMusic() {
    if (MusicManager* music = MusicManager::Instance.get()) music->playCalm();
}
}  // namespace

void GUIManager::awake() {
    if (!fadeScript) fadeScript = gameObject().getComponentInChildren<FadeScript>(true);
    if (!Instance) Instance = this;
    if (!gameObject().children().empty()) gameObject().children().front()->setParent(nullptr);
    wireScreens();
    listen();
}

// The scene builds its screens with the controller, so they are there, awake or not.
void GUIManager::wireScreens() {
    engine::Ref<GUIManager> self(this);
    auto call = [self](void (GUIManager::*action)()) {
        return [self, action] {
            if (GUIManager* controller = self.get()) (controller->*action)();
        };
    };
    if (GUIScreenSpace* screen = engine().findObjectOfType<GUIScreenSpace>(true)) {
        screen->onPause = call(&GUIManager::click_Pause);
        screen->onReleased = call(&GUIManager::offReady);
    }
    if (SoloModeManager* solo = engine().findObjectOfType<SoloModeManager>(true)) {
        solo->onResume = call(&GUIManager::click_UnPause);
        solo->onRetry = call(&GUIManager::click_Restart);
        solo->onMenu = call(&GUIManager::ToMainMenu);
    }
    if (RoundReferee* referee = engine().findObjectOfType<RoundReferee>(true)) {
        referee->onDecidedOnTime = [self](int winner) {
            GUIManager* controller = self.get();
            if (!controller) return;
            if (winner == 1) {
                controller->OnCompleted();
            } else {
                controller->OnLose();
            }
        };
    }
}

// The win stores the way on at once and shows the end screen after its wait; the loss shows
// it after its own. The banners are the fight screen's.
void GUIManager::listen() {
    MatchEvents* channel = MatchEvents::of(engine());
    if (!channel) return;
    channel->subscribe<match::FightWon>(*this, Reaction::Match, [this](const match::FightWon&) {
        OnWinDecided();
        startCoroutine(delayCompleted());
    });
    channel->subscribe<match::FightLost>(*this, Reaction::Match,
                                         [this](const match::FightLost&) { startCoroutine(delayLost()); });
    channel->subscribe<match::BoosterUsed>(*this, Reaction::Match,
                                           [this](const match::BoosterUsed&) { boosterUsed_ = true; });
}

// An endless run wins only by beating its whole pool: its end screen then comes without the
// revive offer, as nothing is left to fight after a revive.
engine::Routine GUIManager::delayCompleted() {
    co_await engine::WaitForSecondsRealtime{kWinDelay};
    if (!EndlessMode) {
        OnCompleted();
        co_return;
    }
    if (engine::Button* revive = btnRellumAds.get()) {
        if (engine::GameObject* offer = revive->gameObject().parent()) offer->setActive(false);
    }
    OnLose();
}

engine::Routine GUIManager::delayLost() {
    co_await engine::WaitForSecondsRealtime{kLoseDelay};
    OnLose();
}

// The end screen and the pause panel hide themselves again before their first frame.
void GUIManager::onEnable() {
    setShown(endGameScript, true);
    setShown(pauseGameScript, true);
    setShown(MissionPanel, true);
}

void GUIManager::start() {
    MatchEvents::subscribe<match::ReviveGranted>(engine(), *this, Reaction::Match,
                                                 [this](const match::ReviveGranted&) { revivePlayer(); });
    MatchEvents::subscribe<match::JoystickSideChosen>(engine(), *this, Reaction::Hud,
                                                      [this](const match::JoystickSideChosen& e) {
                                                          joystickIsLeft = e.right;
                                                          setInfoJoy();
                                                      });
    if (btnJoyLeft) {
        joystickIsLeft = PlayerPrefs::GetInt(StoredKeys::JOY_LEFT) != 0;
        setInfoJoy();
    }
    BadLogic::win = false;
    BadLogic::lose = false;
    BadLogic::boosterStengh = false;
    if (engine::Camera* main = engine::Camera::findMain(engine())) cam = &main->gameObject();
    BadLogic::pause = true;
    startCoroutine(delayFix());
    if (EndlessMode) {
        setShown(MissionPanel, false);
        startCoroutine(delay_ReplayLevel());
    } else if (RAMMode::replayLevel) {
        setShown(MissionPanel, false);
        startCoroutine(delay_ReplayLevel());
        RAMMode::replayLevel = false;
    } else if (!TwoPlayerSolo) {
        NeverShowAgain = PlayerPrefs::GetInt(StoredKeys::NEVERSHOWAGAIN) == 0;
        if (NeverShowAgain) createTutorial();
        // The mission panel or the tutorial waits for the player: the calm music plays under it.
        playCalmMusic();
    }
    if (TwoPlayerSolo) {
        setShown(MissionPanel, false);
        startCoroutine(delay_ReplayLevel());
    }
    PlayerPrefs::SetString(StoredKeys::MODE_CONTINUE, RAMMode::nameMode);
    PlayerPrefs::SetInt(StoredKeys::LEVEL_CONTINUE, RAMMode::levelNumber());
    PlayerPrefs::Save();
    if (EndlessMode) {
        if (engine::Button* revive = btnRellumAds.get()) {
            engine::Ref<GUIManager> self(this);
            revive->onClick.addListener([self] {
                if (GUIManager* controller = self.get()) controller->showRellumAds();
            });
        }
    }
    engine().time().setTimeScale(0.0f);
}

engine::Routine GUIManager::delayFix() {
    co_await engine::WaitForSecondsRealtime{kFixDelay};
    if (FadeScript* fade = fadeScript.get()) fade->loadIn(kOpeningFade);
    engine().time().setTimeScale(0.0f);
}

engine::Routine GUIManager::delay_ReplayLevel() {
    co_await engine::WaitForSecondsRealtime{kReplayDelay};
    SkipMission();
}

void GUIManager::SkipMission() {
    stopMusic();
    if (SlowMotionScript* slow = SlowMotionScript::Instance.get()) {
        slow->startCamZoom();
        if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) screen->startCountReady();
    }
    if (MusicManager* music = MusicManager::Instance.get()) music->PlayClip();
}

namespace {

engine::AudioSource* backgroundMusic() {
    MusicManager* music = MusicManager::Instance.get();
    return music ? music->admusicBG.get() : nullptr;
}

}  // namespace

float GUIManager::normalTimeScale() const {
    SlowMotionScript* slow = SlowMotionScript::Instance.get();
    return slow ? slow->timeScale : 1.0f;
}

void GUIManager::offReady() {
    engine().time().setTimeScale(normalTimeScale());
    BadLogic::pause = false;
}

// The tutorial runs from its own template; without one the mission panel stays up, so the
// fight can still be started from it.
void GUIManager::createTutorial() {
    if (!engine().templates().find(templatePaths::canvasTutorial)) return;
    engine().instantiate(templatePaths::canvasTutorial);
    setShown(MissionPanel, false);
}

void GUIManager::moveToCamera() {
    engine::GameObject* camera = cam.get();
    if (!camera) return;
    engine::Vec3 at = camera->transform().position();
    engine::Vec3 own = transform().position();
    transform().setPosition({at.x, at.y, own.z});
}

void GUIManager::click_Pause() {
    if (engine::AudioSource* music = backgroundMusic()) music->pause();
    BadLogic::pause = true;
    moveToCamera();
    if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) {
        setShown(screen->GUIPlay, false);
        setShown(screen->btnPause, false);
    }
    if (TwoPlayerSolo) {
        if (SoloModeManager* solo = SoloModeManager::Instance.get()) solo->clickPause();
    } else {
        setShown(pauseGameScript, true);
    }
    engine().time().setTimeScale(0.0f);
    if (SlowMotionScript* slow = SlowMotionScript::Instance.get()) slow->SetCamNormal();
    GameSdkRellum::Instance(engine()).showInterstitial(kInterstitialNumber);
}

void GUIManager::click_UnPause() {
    if (engine::AudioSource* music = backgroundMusic()) music->play();
    BadLogic::pause = false;
    engine().time().setTimeScale(normalTimeScale());
    if (!TwoPlayerSolo) setShown(pauseGameScript, false);
    if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) {
        setShown(screen->GUIPlay, true);
        setShown(screen->btnPause, true);
    }
    GameSdkRellum::Instance(engine()).hideBanner();
}

void GUIManager::OnCompleted() {
    // A round that leaves a two-player match open leads to the next round, not to the result.
    if (TwoPlayerSolo && RoundReferee::roundsGoOn(engine())) return;
    stopMusic();
    playCalmMusic();
    BadLogic::pause = true;
    moveToCamera();
    if (TwoPlayerSolo) {
        // The second fighter fell: the first player wins.
        if (SoloModeManager* solo = SoloModeManager::Instance.get()) solo->_OnEndGame("1");
    } else {
        showEndScreen();
        if (EndGameScript* end = endGameScript.get()) end->onWin();
        if (MissionManager* missions = MissionManager::Instance.get()) {
            missions->_setAllMisssion(true, fightFacts(), RAMMode::nameMode, RAMMode::nameLevel);
        }
        if (endMode) payLastLevel();
    }
    if (SlowMotionScript* slow = SlowMotionScript::Instance.get()) slow->SetCamNormal();
    engine().time().setTimeScale(0.0f);
    startCoroutine(showAdmob());
    fightEnded = true;
}

// Stored at the win itself, before the banner and the end screen, so that no way out (the
// menu button, closing the game) loses what the win opened. A level the scene list does not
// hold is not opened.
void GUIManager::OnWinDecided() {
    if (TwoPlayerSolo || EndlessMode) return;
    if (endMode) {
        unlockNextMode();
        return;
    }
    int next = RAMMode::levelNumber() + 1;
    if (!engine().scenes().find(sceneNames::level(RAMMode::nameMode, next))) return;
    MarkLevelReachable(RAMMode::nameMode, next);
    continueAt(RAMMode::nameMode, next);
    PlayerPrefs::Save();
}

// Winning a mode's last level opens the next mode at its first level (a rating it already
// has stays). After the last mode there is nothing to open, and no key is written for a mode
// without a name.
void GUIManager::unlockNextMode() {
    if (RAMMode::keyModeNext.empty()) return;
    MarkLevelReachable(RAMMode::keyModeNext, kFirstLevel);
    PlayerPrefs::SetInt(StoredKeys::ModeUnlocked(RAMMode::keyModeNext), 1);
    if (engine().scenes().find(sceneNames::level(RAMMode::keyModeNext, kFirstLevel))) {
        continueAt(RAMMode::keyModeNext, kFirstLevel);
    }
    PlayerPrefs::Save();
}

void GUIManager::continueAt(const std::string& modeKey, int level) {
    PlayerPrefs::SetString(StoredKeys::MODE_CONTINUE, modeKey);
    PlayerPrefs::SetInt(StoredKeys::LEVEL_CONTINUE, level);
}

// Every win of a mode's last level pays the completion coins, replays included.
void GUIManager::payLastLevel() {
    MatchEvents::publish(engine(), match::CoinsEarned{kLastLevelCoins});
}

void GUIManager::OnLose() {
    if (TwoPlayerSolo && RoundReferee::roundsGoOn(engine())) return;
    stopMusic();
    playCalmMusic();
    BadLogic::pause = true;
    moveToCamera();
    if (TwoPlayerSolo) {
        // The first fighter fell: the second player wins.
        if (SoloModeManager* solo = SoloModeManager::Instance.get()) solo->_OnEndGame("2");
    } else {
        showEndScreen();
        if (EndGameScript* end = endGameScript.get()) end->_onLose(EndlessMode);
        // A first play shows the missions' outcome (nothing is stored); a lost replay keeps
        // the marks shown at the start.
        MissionManager* missions = MissionManager::Instance.get();
        if (missions && !RAMMode::replay) {
            missions->_setAllMisssion(false, fightFacts(), RAMMode::nameMode, RAMMode::nameLevel);
        }
    }
    startCoroutine(showAdmob());
    if (SlowMotionScript* slow = SlowMotionScript::Instance.get()) slow->SetCamNormal();
    engine().time().setTimeScale(0.0f);
    fightEnded = true;
}

// The end screen takes the place of the win or loss banner: its title would sit over it.
void GUIManager::showEndScreen() {
    if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) screen->hideTextWin_Lose();
    setShown(endGameScript, true);
}

// A fight without a roster killed nobody; without the fight's screen it has no timer.
FightFacts GUIManager::fightFacts() const {
    FightFacts facts;
    const EnemiesManager* roster = EnemiesManager::Instance.get();
    facts.killedAll = roster && roster->killAllEnemy();
    facts.boosterUsed = boosterUsed_;
    if (const GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) facts.secondsFought = screen->timer;
    return facts;
}

// Every end of a fight, won or lost, asks for an interstitial half a real second later.
engine::Routine GUIManager::showAdmob() {
    co_await engine::WaitForSecondsRealtime{kAdmobDelay};
    GameSdkRellum::Instance(engine()).showInterstitial(kInterstitialNumber);
}

// The lost banner goes with the end screen; the fighter's revival brings the in-fight
// controls back once it can be steered again.
void GUIManager::revivePlayer() {
    setShown(endGameScript, false);
    if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) screen->hideTextWin_Lose();
    fightEnded = false;
    BadLogic::lose = false;
    BadLogic::pause = false;
    if (MusicManager* music = MusicManager::Instance.get()) music->playClipBG();
    engine().time().setTimeScale(normalTimeScale());
    if (PlayerMovement* player = PlayerMovement::Instance.get()) player->revivePlayer();
}

// The revive offer asks the ad component to revive, which grants it on the match channel;
// the offer is used once per run. Without the ad component it does nothing.
void GUIManager::showRellumAds() {
    RellumAds* ads = RellumAds::Instance();
    if (!ads) return;
    ads->revivePlayer = true;
    ads->ShowAd("");
    if (engine::Button* revive = btnRellumAds.get()) {
        if (engine::GameObject* offer = revive->gameObject().parent()) offer->setActive(false);
    }
}

void GUIManager::click_Restart() {
    const engine::SceneInfo* scene = engine().activeScene();
    if (scene && engine().loadScene(scene->buildIndex)) RAMMode::replayLevel = true;
    GameSdkRellum::Instance(engine()).hideBanner();
}

void GUIManager::click_NextLevel() {
    if (FadeScript* fade = fadeScript.get()) fade->loadOut(kNextFade);
    startCoroutine(delayLoadNext());
}

void GUIManager::click_ToLevels() {
    stopMusic();
    if (FadeScript* fade = fadeScript.get()) fade->loadOut(kToLevelsFade);
    startCoroutine(delayLoad_ToLevel());
    GameSdkRellum::Instance(engine()).hideBanner();
}

void GUIManager::ToMainMenu() {
    stopMusic();
    if (FadeScript* fade = fadeScript.get()) fade->loadOut(kToMenuFade);
    startCoroutine(delay_loadTomenu());
}

// A scene load takes effect after this frame, so the registry is complete before the next
// scene's components start. A level that is not in the scene list is refused: the end
// screen comes back uncovered and the registry stays on the level just played.
engine::Routine GUIManager::delayLoadNext() {
    co_await engine::WaitForSecondsRealtime{kNextDelay};
    if (!(endMode ? loadNextMode() : loadNextLevel())) {
        if (FadeScript* fade = fadeScript.get()) fade->loadIn(kNextFade);
    }
}

bool GUIManager::loadNextMode() {
    std::optional<MODEINFO> next = RAMMode::_MODEINFO(RAMMode::keyModeNext);
    std::string mode = next ? next->keyMode : RAMMode::keyModeNext;
    if (!engine().loadScene(sceneNames::level(mode, kFirstLevel))) return false;
    if (next) {
        RAMMode::nameMode = next->keyMode;
        RAMMode::maxlevel = next->maxLevel;
        RAMMode::keyModeNext = next->keyNext;
        RAMMode::nameUI = next->nameUI;
    }
    RAMMode::nameLevel = std::to_string(kFirstLevel);
    RAMMode::replay = false;
    return true;
}

// The next level becomes reachable; one that was won before is played as a replay.
bool GUIManager::loadNextLevel() {
    int n = RAMMode::levelNumber() + 1;
    if (!engine().loadScene(sceneNames::level(RAMMode::nameMode, n))) return false;
    RAMMode::nameLevel = std::to_string(n);
    std::string key = StoredKeys::Level(RAMMode::nameMode, n);
    int stored = PlayerPrefs::GetInt(key);
    if (stored == LEVEL_LOCKED) {
        PlayerPrefs::SetInt(key, LEVEL_REACHABLE);
        PlayerPrefs::Save();
        RAMMode::replay = false;
    } else {
        RAMMode::replay = stored != LEVEL_REACHABLE;
    }
    return true;
}

engine::Routine GUIManager::delayLoad_ToLevel() {
    co_await engine::WaitForSecondsRealtime{kToLevelsDelay};
    if (BadLogic::win && !endMode) MarkLevelReachable(RAMMode::nameMode, RAMMode::levelNumber() + 1);
    PlayerPrefs::SetInt(StoredKeys::ToLevel, 1);
    PlayerPrefs::Save();
    engine().loadScene(sceneNames::MainMenuIndex);
}

engine::Routine GUIManager::delay_loadTomenu() {
    co_await engine::WaitForSecondsRealtime{kToMenuDelay};
    engine().loadScene(sceneNames::MainMenuIndex);
}

void GUIManager::setInfoJoy() {
    if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) screen->changeToLeft(!joystickIsLeft);
    setShown(btnJoyLeft, !joystickIsLeft);
    setShown(btnJoyRight, joystickIsLeft);
}

void GUIManager::changeJoyToLeft() {
    if (joystickIsLeft) return;
    joystickIsLeft = true;
    PlayerPrefs::SetInt(StoredKeys::JOY_LEFT, 1);
    PlayerPrefs::Save();
    setInfoJoy();
}

void GUIManager::changeJoyToRight() {
    if (!joystickIsLeft) return;
    joystickIsLeft = false;
    PlayerPrefs::SetInt(StoredKeys::JOY_LEFT, 0);
    PlayerPrefs::Save();
    setInfoJoy();
}
