#pragma once
// The rounds of one two-player match, kept on an object that survives the scene loads that
// reset the fighters between rounds: how many rounds the match is the best of, and each round
// played with its winner, how it ended and the game seconds it took. A round that ends at the
// time limit with equal damage is a draw and does not count: it is played again. The match is
// won by the first player to win a majority of the rounds (one round: its winner).
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Engine;
}

enum class RoundEnd { Knockout, Time, Draw };

struct PlayedRound {
    int winner = 0;  // 1 or 2; 0 for a draw
    RoundEnd end = RoundEnd::Knockout;
    float seconds = 0.0f;  // game seconds fought
};

class RoundSeries : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "RoundSeries";

    int bestOf = 1;
    std::vector<PlayedRound> played;
    // Set when a round ended without deciding the match: the scene that loads next plays the
    // next round of this series instead of starting a new match.
    bool nextRoundPending = false;

    // The stored choice of the two-player sub-menu: 1 or 3 (anything else stored reads as 1).
    static int storedBestOf();
    static void storeBestOf(int rounds);
    // The series of the engine's scenes; null before the first two-player match.
    static RoundSeries* of(engine::Engine& engine);
    // The series, made (surviving scene loads) on first use.
    static RoundSeries& ensure(engine::Engine& engine);

    // Starts a new match of `rounds` rounds.
    void restart(int rounds);
    void record(PlayedRound round);
    int wins(int player) const;
    // 1 or 2 once a player has won the match; 0 before.
    int winner() const;
    bool decided() const { return winner() != 0; }
    // The number of the round not yet recorded, the one being fought: 1 for the first.
    int roundInPlay() const { return static_cast<int>(played.size()) + 1; }

    static const char* endName(RoundEnd end);  // "ko", "time", "draw"
};
