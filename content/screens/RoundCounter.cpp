// The rounds of a two-player match on the fight's layer: "Round n" under the timer and under
// each player's bar the rounds that player has won, with the scene's RoundReferee, which
// shows them only in a match of more than one round.
#include <string>

#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/RoundReferee.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kTimerBottom = kSafeMargin + 150.0f;
constexpr Vec2 kRoundBox{240.0f, 56.0f};
constexpr float kMark = 32.0f;
constexpr float kMarkStep = kMark + 16.0f;
// Under the bars, next to the timer: the bars end a gap from the timer box (300 wide).
constexpr float kMarksInner = 150.0f + kGap + kMark * 0.5f;
constexpr float kMarksTop = kSafeMargin + 55.0f + 40.0f + 16.0f;
constexpr int kMarksPerPlayer = 2;  // a best-of-three match is won with two rounds

GameObject* mark(GameObject* play, int player, int index) {
    float x = kMarksInner + static_cast<float>(index) * kMarkStep;
    GameObject* o = placed(play, "WinMark" + std::to_string(player + 1) + "_" + std::to_string(index + 1),
                           {0.5f, 0.0f}, {player == 0 ? -x : x, kMarksTop}, {kMark, kMark});
    plate(o, colors::kStarEmpty, 0.0f)->circle = true;
    plate(filled(o, "Won"), colors::kStarEarned, 0.0f)->circle = true;
    return o;
}

}  // namespace

RoundReferee* buildRoundCounter(GameObject* play, GameObject* manager) {
    auto* referee = manager->addComponent<RoundReferee>();
    GameObject* box = placed(play, "RoundBox", {0.5f, 0.0f}, {0.0f, kTimerBottom + 12.0f}, kRoundBox);
    plate(box, colors::kHud, kButtonRadius);
    referee->roundBox = box;
    referee->txtRound = valueLabel(filled(box, "txtRound"), type::kBody, colors::kText);
    for (int player = 0; player < 2; ++player) {
        for (int i = 0; i < kMarksPerPlayer; ++i) referee->winMarks[player].emplace_back(mark(play, player, i));
    }
    box->setActive(false);
    return referee;
}

}  // namespace screens
