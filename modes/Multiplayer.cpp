/*
 * Switches the two-player panels, stores the choice of rounds and loads a two-player scene after a
 * short wait. Both scene buttons go through loadBehindCover, which raises the cover before the
 * coroutine starts waiting.
 */
#include "modes/Multiplayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/SceneRefs.h"
#include "frame/Vocabulary.h"
#include "modes/RoundSeries.h"

// The menu music, stopped before a two-player scene loads, comes with the audio components.

void Multiplayer::start() {
    Instance = this;
    setShown(GUIMultiplayer, false);
    setShown(GUIVersus, false);
    setShown(panelBlock, false);
    if (showRounds) showRounds(RoundSeries::storedBestOf());
}

void Multiplayer::clickMultiplayer() { setShown(GUIMultiplayer, true); }
void Multiplayer::back_multiplayer() { setShown(GUIMultiplayer, false); }
void Multiplayer::clickVersus() { setShown(GUIVersus, true); }
void Multiplayer::back_versus() { setShown(GUIVersus, false); }
void Multiplayer::click_classic() { loadBehindCover(sceneNames::TwoPlayer); }
void Multiplayer::click_Boxer() { loadBehindCover(sceneNames::TwoPlayerBoxer); }

// The mark follows what was stored, not the argument: a call with 2 stores 1 and marks 1.
void Multiplayer::chooseRounds(int bestOf) {
    RoundSeries::storeBestOf(bestOf);
    if (showRounds) showRounds(RoundSeries::storedBestOf());
}

void Multiplayer::loadBehindCover(std::string_view scene) {
    setShown(panelBlock, true);
    startCoroutine(delayLoad(scene));
}

// Only a view of the name is held across the wait, so the text behind it must outlive the
// coroutine.
engine::Routine Multiplayer::delayLoad(std::string_view scene) {
    co_await engine::WaitForSecondsRealtime{kLoadDelay};
    engine().loadScene(scene);
}
