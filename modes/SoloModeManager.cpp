/*
 * Runs the two-player match's pause and result panels. Each handler switches the panels itself and
 * leaves the effect on the match to the installed callbacks, which may be empty. The second
 * player's controls go away while either panel is up and return on resume.
 */
#include "modes/SoloModeManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "fighters/PlayerMovement.h"
#include "fighters/PlayerNumberTwoMovement.h"
#include "frame/SetupScript.h"
#include "frame/SceneRefs.h"
#include "modes/GUIScreenSpace.h"
#include "modes/MatchTexts.h"
#include "modes/RoundSeries.h"
#include "services/GameSdkRellum.h"

namespace {
// The colour of the fighter on player `number`'s controls; none when it is gone.
template <class Controls>
const SetupScript* setupOf() {
    // Null when the controls or their SetupScript are missing; the result title then keeps the
    // colour it had.
    Controls* controls = Controls::Instance.get();
    return controls ? controls->template getComponent<SetupScript>() : nullptr;
}
}  // namespace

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

// Every text other than "2" takes the colour from the first player's fighter, though the title
// shows the text as given.
void SoloModeManager::_OnEndGame(const std::string& numberPlayer) {
    setLabel(txtTitle, matchTexts::resultWinner(numberPlayer));
    const SetupScript* winner = numberPlayer == "2" ? setupOf<PlayerNumberTwoMovement>() : setupOf<PlayerMovement>();
    if (engine::Text* title = txtTitle.get(); title && winner) title->color = winner->colorNormal;
    const RoundSeries* rounds = RoundSeries::of(engine());
    // Without a RoundSeries the match counts as a single round and the score stays hidden.
    bool longer = rounds && rounds->bestOf > 1;
    setShown(txtScore, longer);
    // Rounds won by players 1, 2 and 1 read "2 - 1"; a drawn round adds to neither side.
    if (longer) setLabel(txtScore, std::to_string(rounds->wins(1)) + " - " + std::to_string(rounds->wins(2)));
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
