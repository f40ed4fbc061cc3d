#pragma once
// The end-screen panel of a fight: won, lost, or the result of an endless run with the best
// kill count. It starts closed; the match controller opens it. A won level celebrates its
// stars and coins; a lost one shows the missions calmly, met or not, where a player can see
// what was within reach.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class EndCelebration;

class EndGameScript : public engine::Component {
public:
    static constexpr int kBestKillRank = 1;  // the ranking the endless best is submitted to

    engine::Ref<engine::GameObject> titleLose;
    engine::Ref<engine::GameObject> titleWin;
    engine::Ref<engine::GameObject> btnNextLevel;
    engine::Ref<engine::GameObject> endgameNormal;  // the level end screen
    engine::Ref<engine::GameObject> endLessModeGo;  // the endless end screen
    engine::Ref<engine::Text> txtBestkill;
    engine::Ref<engine::Text> txtCurrentkill;
    engine::Ref<engine::GameObject> mes1;  // the three mission rows
    engine::Ref<engine::GameObject> mes2;
    engine::Ref<engine::GameObject> mes3;
    engine::Ref<EndCelebration> celebration;  // a won level's stars and coins

    void start() override;

    void onWin();
    void _onLose(bool endlessMode);
    // The endless result: the run's kills against the stored best.
    void getBestKill();
    // Stores `score` as the best when it beats it (saved, and submitted to the ranking) and
    // shows the best and the score.
    void showBestKill(int score);
};
