#include "modes/RoundReferee.h"

#include <cmath>

#include "combat/FighterDamage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "fighters/PlayerMovement.h"
#include "fighters/PlayerNumberTwoMovement.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "frame/SceneRefs.h"
#include "modes/GUIScreenSpace.h"
#include "modes/MatchTexts.h"
#include "modes/RoundSeries.h"

namespace {

template <class Controls>
int damageTaken() {
    Controls* controls = Controls::Instance.get();
    const FighterDamage* health = controls ? controls->template getComponent<FighterDamage>() : nullptr;
    return health ? health->dame : 0;
}

}  // namespace

// A scene loaded for the next round goes on with the series; any other start (from the menu,
// "Play again") begins a new match of the stored number of rounds.
void RoundReferee::start() {
    RoundSeries& series = RoundSeries::ensure(engine());
    if (!series.nextRoundPending) series.restart(RoundSeries::storedBestOf());
    series.nextRoundPending = false;
    MatchEvents* channel = MatchEvents::of(engine());
    if (channel) {
        // The round is recorded with the match controller's reaction, before the banner goes up.
        channel->subscribe<match::FightWon>(*this, Reaction::Match, [this](const match::FightWon&) { onKnockout(1); });
        channel->subscribe<match::FightLost>(*this, Reaction::Match, [this](const match::FightLost&) { onKnockout(2); });
        // After the screen's own banner, which names the winner of the match.
        channel->subscribe<match::FightWon>(*this, Reaction::Hud, [this](const match::FightWon&) { onBanner(); });
        channel->subscribe<match::FightLost>(*this, Reaction::Hud, [this](const match::FightLost&) { onBanner(); });
    }
    showCounter();
}

RoundSeries* RoundReferee::series() const { return RoundSeries::of(engine()); }

bool RoundReferee::roundsGoOn(engine::Engine& engine) {
    const RoundReferee* referee = engine.findObjectOfType<RoundReferee>();
    const RoundSeries* series = referee ? referee->series() : nullptr;
    return series && !series->decided();
}

float RoundReferee::secondsFought() const {
    const GUIScreenSpace* screen = GUIScreenSpace::Instance.get();
    return screen ? screen->timer : 0.0f;
}

void RoundReferee::onKnockout(int winner) {
    RoundSeries* rounds = series();
    if (ended_ || !rounds) return;
    ended_ = true;
    rounds->record({winner, RoundEnd::Knockout, secondsFought()});
    showCounter();
    if (!rounds->decided()) startCoroutine(nextRound());
}

// A round that leaves the match open names the round's winner instead of the match's.
void RoundReferee::onBanner() {
    RoundSeries* rounds = series();
    if (!rounds || rounds->decided() || rounds->played.empty()) return;
    if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) {
        screen->setTextOnWin_Lose(matchTexts::roundWinner(std::to_string(rounds->played.back().winner)));
    }
}

// The round's clock counts down in a longer match, and its end is judged on damage taken.
void RoundReferee::lateUpdate() {
    RoundSeries* rounds = series();
    if (!rounds || rounds->bestOf <= 1) return;
    showClock();
    if (ended_ || BadLogic::win || BadLogic::lose || BadLogic::pause) return;
    if (secondsFought() >= kRoundSeconds) timeOut();
}

void RoundReferee::showClock() {
    GUIScreenSpace* screen = GUIScreenSpace::Instance.get();
    if (!screen) return;
    float left = std::max(kRoundSeconds - screen->timer, 0.0f);
    setLabel(screen->txtTime, " " + std::to_string(static_cast<int>(std::ceil(left))));
}

// Time is up: the fight stops where it stands and the fighter who took less damage wins the
// round; equal damage is a draw, played again.
void RoundReferee::timeOut() {
    ended_ = true;
    int first = damageTaken<PlayerMovement>();
    int second = damageTaken<PlayerNumberTwoMovement>();
    int winner = first < second ? 1 : (second < first ? 2 : 0);
    series()->record({winner, winner == 0 ? RoundEnd::Draw : RoundEnd::Time, kRoundSeconds});
    BadLogic::pause = true;
    engine().time().setTimeScale(0.0f);
    showCounter();
    if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) {
        setShown(screen->btnPause, false);
        screen->setTextOnWin_Lose(matchTexts::timeUp(winner == 0 ? std::string() : std::to_string(winner)));
    }
    startCoroutine(afterTimeOut(winner));
}

engine::Routine RoundReferee::afterTimeOut(int winner) {
    co_await engine::WaitForSecondsRealtime{kBannerSeconds};
    RoundSeries* rounds = series();
    if (rounds && !rounds->decided()) {
        rounds->nextRoundPending = true;
        if (const engine::SceneInfo* scene = engine().activeScene()) engine().loadScene(scene->buildIndex);
        co_return;
    }
    // The match is decided on time: the result names the winner as a knockout's would.
    BadLogic::win = winner == 1;
    BadLogic::lose = winner == 2;
    if (onDecidedOnTime) onDecidedOnTime(winner);
}

engine::Routine RoundReferee::nextRound() {
    co_await engine::WaitForSecondsRealtime{kBannerSeconds};
    if (RoundSeries* rounds = series()) rounds->nextRoundPending = true;
    if (const engine::SceneInfo* scene = engine().activeScene()) engine().loadScene(scene->buildIndex);
}

void RoundReferee::showCounter() {
    const RoundSeries* rounds = series();
    bool longer = rounds && rounds->bestOf > 1;
    setShown(roundBox, longer);
    if (longer) setLabel(txtRound, matchTexts::roundNumber(std::to_string(rounds->roundInPlay() - (ended_ ? 1 : 0))));
    for (int player = 0; player < 2; ++player) {
        int won = rounds ? rounds->wins(player + 1) : 0;
        for (std::size_t i = 0; i < winMarks[player].size(); ++i) {
            engine::GameObject* mark = winMarks[player][i].get();
            if (!mark) continue;
            mark->setActive(longer);
            if (!mark->children().empty()) mark->children().front()->setActive(static_cast<int>(i) < won);
        }
    }
}
