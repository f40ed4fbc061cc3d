/*
 * Keeps the score of a two-player match on an object that outlives scene loads, and the chosen
 * match length in the player preferences. Wins and the winner are counted afresh from the played
 * rounds on each call, so there is no separate tally to keep in step.
 */
#include "modes/RoundSeries.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"

using engine::PlayerPrefs;

int RoundSeries::storedBestOf() { return PlayerPrefs::GetInt(StoredKeys::ROUNDS) == 3 ? 3 : 1; }

void RoundSeries::storeBestOf(int rounds) {
    PlayerPrefs::SetInt(StoredKeys::ROUNDS, rounds == 3 ? 3 : 1);
    PlayerPrefs::Save();
}

RoundSeries* RoundSeries::of(engine::Engine& engine) {
    engine::GameObject* holder = engine.find(kObjectName);
    return holder ? holder->getComponent<RoundSeries>() : nullptr;
}

// The search by name comes first, so a later call gets the same holder instead of a second one
// with its own score.
RoundSeries& RoundSeries::ensure(engine::Engine& engine) {
    if (RoundSeries* series = of(engine)) return *series;
    engine::GameObject* holder = engine.createObject(std::string(kObjectName));
    holder->markDontDestroyOnLoad();
    return *holder->addComponent<RoundSeries>();
}

void RoundSeries::restart(int rounds) {
    bestOf = rounds > 1 ? rounds : 1;
    played.clear();
    nextRoundPending = false;
}

void RoundSeries::record(PlayedRound round) { played.push_back(round); }

int RoundSeries::wins(int player) const {
    int count = 0;
    for (const PlayedRound& round : played) count += round.winner == player ? 1 : 0;
    return count;
}

// The majority is worked out in whole numbers: 1 of 1, 2 of 3. Draws are recorded with winner 0,
// so they count for neither player.
int RoundSeries::winner() const {
    int needed = bestOf / 2 + 1;
    for (int player : {1, 2}) {
        if (wins(player) >= needed) return player;
    }
    return 0;
}

const char* RoundSeries::endName(RoundEnd end) {
    switch (end) {
        case RoundEnd::Time: return "time";
        case RoundEnd::Draw: return "draw";
        case RoundEnd::Knockout: break;
    }
    return "ko";
}
