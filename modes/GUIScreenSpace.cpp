#include "modes/GUIScreenSpace.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"
#include "frame/MatchKind.h"
#include "frame/RAMMode.h"
#include "frame/SceneRefs.h"
#include "modes/MatchTexts.h"
#include "presentation/CountdownReadyEffect.h"
#include "presentation/SlowMotionScript.h"
#include "settings/MusicManager.h"

// The music that starts with "GO!" comes with the audio components; until they exist the
// countdown plays silently.

void GUIScreenSpace::awake() {
    if (!Instance) Instance = this;
    timer = 0.0f;
    setCoin(CoinManager::coin);
    MatchEvents::subscribe<match::CoinsChanged>(engine(), *this, Reaction::Hud,
                                                [this](const match::CoinsChanged& e) { setCoin(e.total); });
    setShown(GUIPlay, false);
    twoPlayer = static_cast<bool>(CanvasPlayerSecond);
    setShown(btnPause, false);
    MatchEvents* channel = MatchEvents::of(engine());
    if (!channel) return;
    channel->subscribe<match::FightWon>(*this, Reaction::Hud, [this](const match::FightWon&) { onFightWon(); });
    channel->subscribe<match::FightLost>(*this, Reaction::Hud, [this](const match::FightLost&) { onFightLost(); });
    // The in-fight controls and the pause button that the death took away.
    channel->subscribe<match::FighterRevived>(*this, Reaction::Hud, [this](const match::FighterRevived&) {
        setShown(GUIPlay, true);
        setShown(btnPause, true);
    });
}

void GUIScreenSpace::start() {
    const MatchKind* match = MatchKind::of(engine());
    endLessMode = match && match->EndlessMode;
    if (endLessMode) {
        setShown(txtCoin, false);
        engine::GameObject* caption = gameObject().findChild("GUIPlay/txtTitle");
        txtTitleTime = caption ? caption->getComponent<engine::Text>() : nullptr;
        setLabel(txtTitleTime, matchTexts::shown(matchTexts::KillCaption));
    }
    if (twoPlayer) setShown(CanvasPlayerSecond, false);
}

// Only fighting time counts: not the opening, the countdown, a pause, nor after the end.
void GUIScreenSpace::update() {
    // The endless mode leaves first, since txtTime is its kill counter and the timer would
    // overwrite it.
    if (endLessMode || BadLogic::win || BadLogic::lose || BadLogic::pause) return;
    timer += engine().time().deltaTime();
    // The cast drops the fraction: 59.9 seconds fought are shown as 59.
    setTextTime(static_cast<int>(timer));
}

void GUIScreenSpace::setTextTime(int time) { setLabel(txtTime, " " + std::to_string(time)); }

void GUIScreenSpace::setCoin(int text) { setLabel(txtCoin, std::to_string(text)); }

void GUIScreenSpace::setTextOnWin_Lose(const std::string& text) {
    if (CountdownReadyEffect* banner = panelWin_Lose.get()) banner->setText(text);
}

void GUIScreenSpace::hideTextWin_Lose() {
    if (CountdownReadyEffect* banner = panelWin_Lose.get()) banner->gameObject().setActive(false);
}

void GUIScreenSpace::setTextOnWin() { setTextOnWin_Lose(matchTexts::shown(matchTexts::Win)); }

void GUIScreenSpace::setTextOnLose() { setTextOnWin_Lose(matchTexts::shown(matchTexts::Lose)); }

void GUIScreenSpace::setTextSoloMode(const std::string& text) { setTextOnWin_Lose(matchTexts::bannerWinner(text)); }

void GUIScreenSpace::setTextOnCompletedMode(const std::string& nameMode) { setTextOnWin_Lose(nameMode); }

void GUIScreenSpace::clickPause() {
    if (onPause) onPause();
}

// The banner names the two-player winner (the first player: the second has fallen), the
// completed mode on its last level, or the win.
void GUIScreenSpace::onFightWon() {
    setShown(btnPause, false);
    const MatchKind* match = MatchKind::of(engine());
    if (match && match->TwoPlayerSolo) {
        setTextSoloMode("1");
    } else if (match && match->endMode) {
        setTextOnWin_Lose(matchTexts::completedMode(RAMMode::nameUI));
    } else {
        setTextOnWin();
    }
}

// The banner names the loss, or in a two-player match the winner: the second player, still
// standing.
void GUIScreenSpace::onFightLost() {
    const MatchKind* match = MatchKind::of(engine());
    if (match && match->TwoPlayerSolo) {
        setTextSoloMode("2");
    } else {
        setTextOnLose();
    }
    setShown(btnPause, false);
}

// Compares the unrounded timer: with a limit of 60, a fight of 60.4 seconds shows 60 but fails.
bool GUIScreenSpace::checkCompleteInSeconds(int value) const { return timer <= static_cast<float>(value); }

void GUIScreenSpace::startCountReady() {
    setShown(countdownready, true);
    setShown(GUIPlay, true);
    if (twoPlayer) setShown(CanvasPlayerSecond, true);
    startCoroutine(countReady());
}

// Four real seconds from the call to the release, whatever the time scale.
engine::Routine GUIScreenSpace::countReady() {
    for (std::string_view step : matchTexts::CountdownSteps) {
        if (CountdownReadyEffect* effect = countdownready.get()) effect->setText(matchTexts::shown(step));
        co_await engine::WaitForSecondsRealtime{kCountdownStep};
    }
    if (CountdownReadyEffect* effect = countdownready.get()) effect->setText(matchTexts::shown(matchTexts::Go), true);
    co_await engine::WaitForSecondsRealtime{kCountdownStep};
    if (MusicManager* music = MusicManager::Instance.get()) music->playClipBG();
    if (SlowMotionScript* slow = SlowMotionScript::Instance.get()) slow->camstart = false;
    if (CountdownReadyEffect* effect = countdownready.get()) {
        setShown(effect->txtNumber, false);
        effect->gameObject().setActive(false);
    }
    if (onReleased) onReleased();
    setShown(btnPause, true);
}

// GUIManager::setInfoJoy() passes the negated joystickIsLeft, so a stored left choice arrives as
// false and shows canvasJoyRight. Without canvasJoyLeft neither canvas changes.
void GUIScreenSpace::changeToLeft(bool state) {
    if (!canvasJoyLeft) return;
    setShown(canvasJoyLeft, state);
    setShown(canvasJoyRight, !state);
}
