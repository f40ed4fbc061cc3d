#pragma once
// The referee of a two-player scene's round: it records how the round ends in the match's
// RoundSeries (a knockout on the match channel, or in a best-of-three match the round's time
// limit, won by the fighter who took less damage, equal damage a draw), shows the round
// counter and each player's won rounds, and counts the round's time down. A round that leaves
// the match undecided puts up a short banner and then reloads the scene, which resets both
// fighters for the next round; the round that decides it leaves the match controller to show
// the result.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class RoundSeries;

class RoundReferee : public engine::Component {
public:
    static constexpr float kRoundSeconds = 90.0f;  // game seconds of a round of a longer match
    static constexpr double kBannerSeconds = 2.5;  // real seconds between a round's end and the next

    engine::Ref<engine::GameObject> roundBox;  // the counter under the timer, shown in longer matches
    engine::Ref<engine::Text> txtRound;
    // Each player's marks of rounds won, first player first; a mark's first child shows it won.
    std::array<std::vector<engine::Ref<engine::GameObject>>, 2> winMarks;
    // The match controller's result for a match decided at a round's time limit: player 1 or 2.
    std::function<void(int)> onDecidedOnTime;

    void start() override;
    void lateUpdate() override;

    // A referee of this scene leaves the match undecided: the round's end leads to the next.
    static bool roundsGoOn(engine::Engine& engine);
    RoundSeries* series() const;

private:
    void onKnockout(int winner);
    void onBanner();
    void timeOut();
    void showCounter();
    void showClock();
    float secondsFought() const;
    engine::Routine nextRound();
    engine::Routine afterTimeOut(int winner);

    bool ended_ = false;  // this round has ended (knockout or time)
};
