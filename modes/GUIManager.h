#pragma once
// The match controller of a fight scene (level, endless or two-player): freezes the fight at
// scene start, lets the opening zoom and the countdown run, releases the fight, pauses and
// resumes it, shows the end screen when the fight is won or lost, revives the player after
// a video and leaves the scene (restart, next level, level list, main menu). It records the
// level last started for the menu's continue button and makes the next level reachable.
// At creation the object's first child moves to the scene root (it stays where it is but no
// longer follows this object); the end screen, pause panel and mission panel are shown when
// it is enabled, and the first two close themselves before their first frame.
// It hears the fight's end on the match channel (won, lost) and the boosters fired, and it
// gives the fight's screen and the two-player panels what their buttons ask of it.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "frame/MatchKind.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class EndGameScript;
class FadeScript;
class PauseGameScript;
struct FightFacts;

// The kind of match (boxer, endless, two-player, a mode's last level) is the base's.
class GUIManager : public MatchKind {
public:
    static inline engine::Ref<GUIManager> Instance;

    // Waits of the scene changes, in real seconds.
    static constexpr double kFixDelay = 0.25;
    static constexpr float kOpeningFade = 0.5f;
    static constexpr double kReplayDelay = 0.5;
    static constexpr float kNextFade = 0.25f;
    static constexpr double kNextDelay = 0.5;
    static constexpr float kToLevelsFade = 0.5f;
    static constexpr double kToLevelsDelay = 0.5;
    static constexpr float kToMenuFade = 0.15f;
    static constexpr double kToMenuDelay = 0.25;
    static constexpr int kLastLevelCoins = 50;
    // Real seconds from the last kill, or from the player's fall, to the end screen.
    static constexpr double kWinDelay = 5.0;
    static constexpr double kLoseDelay = 5.0;
    // Real seconds from the end of a fight to the interstitial, and the number it is asked with.
    static constexpr double kAdmobDelay = 0.5;
    static constexpr int kInterstitialNumber = 0;

    engine::Ref<EndGameScript> endGameScript;
    engine::Ref<PauseGameScript> pauseGameScript;
    engine::Ref<engine::GameObject> MissionPanel;
    engine::Ref<FadeScript> fadeScript;  // when unset, the first FadeScript among the children
    engine::Ref<engine::GameObject> cam;  // the main camera's object, taken before the first frame
    engine::Ref<engine::Button> btnRellumAds;  // the endless end screen's revive offer
    // The chosen control layout: true exactly when the stored "JOY_LEFT" is 1 (the layout that
    // shows canvasJoyRight).
    bool joystickIsLeft = false;
    engine::Ref<engine::GameObject> btnJoyLeft;   // when unset, the layout is not read at start
    engine::Ref<engine::GameObject> btnJoyRight;
    bool NeverShowAgain = false;  // the tutorial is shown in this scene
    // The fight is over and its end screen (or two-player result) is up; a revive clears it.
    bool fightEnded = false;

    void awake() override;
    void onEnable() override;
    void start() override;

    // The mission panel's start button: the opening zoom and the countdown.
    void SkipMission();
    // The end of the countdown: the fight runs.
    void offReady();
    // The last enemy of a level has fallen, so the fight is won: the way on is stored at once
    // (the next level made reachable, or after a mode's last level the next mode unlocked at
    // its first level) and the menu's continue button leads there. Nothing in two-player
    // and endless scenes.
    void OnWinDecided();
    // The fight was won (kWinDelay real seconds after the last kill).
    void OnCompleted();
    // The player died (kLoseDelay real seconds after the death).
    void OnLose();
    void click_Pause();
    void click_UnPause();
    void click_Restart();
    void click_NextLevel();
    void click_ToLevels();
    void ToMainMenu();
    void showRellumAds();
    void revivePlayer();
    void changeJoyToLeft();
    void changeJoyToRight();
    // Applies joystickIsLeft to the screen: the control canvas and the one layout button
    // that switches to the other layout.
    void setInfoJoy();
    void createTutorial();

private:
    // The fight's screen and the two-player panels call back through what is installed here.
    void wireScreens();
    void listen();
    // What the missions judge of the fight that just ended.
    FightFacts fightFacts() const;
    // Moves this object to the camera's x and y, keeping its own z, so that what hangs under
    // it stands in front of the camera wherever the fight camera has gone.
    void moveToCamera();
    void unlockNextMode();
    void payLastLevel();
    void showEndScreen();
    // Stores the level that the continue button starts.
    void continueAt(const std::string& modeKey, int level);
    // Load the next level or the first level of the next mode and advance the registry;
    // false when the scene list refuses the level.
    bool loadNextLevel();
    bool loadNextMode();
    // The slow-motion controller's normal speed; 1 without one.
    float normalTimeScale() const;

    engine::Routine delayFix();
    engine::Routine delayCompleted();
    engine::Routine delayLost();
    engine::Routine delay_ReplayLevel();
    engine::Routine delayLoadNext();
    engine::Routine delayLoad_ToLevel();
    engine::Routine delay_loadTomenu();
    engine::Routine showAdmob();

    bool boosterUsed_ = false;  // a booster was fired in this fight
};
