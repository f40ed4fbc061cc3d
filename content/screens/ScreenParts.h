#pragma once
// The pieces buildMatchScreens puts together, one builder per screen. Each builds its
// objects under `parent` and returns what the match components need from it.
#include <array>

#include "content/MatchScreenSetup.h"
#include "content/screens/ScreenStyle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GUIManager;
class LoadInfoMission;
class GUIScreenSpace;
class EndGameScript;
class FadeScript;
class OldTVScript;
class PauseGameScript;
class BoosterScript;
class SoloModeManager;
class RoundReferee;

namespace screens {

// How far down the fight screen's top row (pause, timer, coins) reaches, in units of the
// 1920 x 1080 canvas: the fight camera keeps fighters below it.
inline constexpr float kHudTimerHeight = 150.0f;
inline constexpr float kHudTopBand = kSafeMargin + kHudTimerHeight;

// The on-screen layer of the fight, with its GUIScreenSpace wired to its labels, countdown,
// banner, pause button and stick layouts (and the second player's controls in two-player
// matches).
GUIScreenSpace* buildHud(engine::GameObject* canvas, const MatchScreenSetup& setup);

struct PauseParts {
    PauseGameScript* script = nullptr;
    engine::GameObject* btnJoyLeft = nullptr;
    engine::GameObject* btnJoyRight = nullptr;
    // The booster buttons: health, strength, kill.
    std::array<BoosterScript*, 3> boosters{};
};
PauseParts buildPausePanel(engine::GameObject* canvas, GUIManager* gui);

struct EndParts {
    EndGameScript* script = nullptr;
    engine::GameObject* btnRellumAds = nullptr;
    LoadInfoMission* missions = nullptr;  // the rows mes1 to mes3
};
EndParts buildEndScreen(engine::GameObject* canvas, GUIManager* gui);

// The mission panel with its PanelMission and its LoadInfoMission rows missA to missC.
engine::GameObject* buildMissionPanel(engine::GameObject* canvas);

FadeScript* buildFade(engine::GameObject* canvas);

// The captions that name the mode and level being played, on the fight's layer, the pause
// panel and the end screen, with their AutoSetInfoLevel on `manager`.
void buildLevelCaptions(engine::GameObject* manager, engine::GameObject* hud, engine::GameObject* pausePanel,
                        engine::GameObject* endPanel);

// The old-television overlay over the whole screen, hidden until played.
OldTVScript* buildOldTV(engine::GameObject* canvas);

// The two-player pause and result panels, with their SoloModeManager (the match controller
// installs what its buttons ask).
SoloModeManager* buildSoloPanels(engine::GameObject* canvas);

// The round counter and the players' won rounds on the fight's in-fight controls `play`, with
// their RoundReferee on the match controller's object.
RoundReferee* buildRoundCounter(engine::GameObject* play, engine::GameObject* manager);

}  // namespace screens
