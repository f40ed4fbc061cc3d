#pragma once
// The rewards of a won level on its end screen: the stars earned pop in one by one over the
// empty ones, and the coins earned in this fight count up beside the balance, which counts up
// with them to what the wallet holds. The stars come with the missions' StarsEarned, the coins
// as the wallet pays them (a replay's coins and a mode's last-level coins are paid as the end
// screen opens, and join the count). Everything runs on real time, as the game stands still
// under the end screen. With reduce motion on, the stars fade in without the pop.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class EndCelebration : public engine::Component {
public:
    static constexpr int kStars = 3;
    // Real seconds from the screen's opening (its card shows in 0.25 s) to the first star, and
    // between the stars.
    static constexpr double kFirstStar = 0.35;
    static constexpr double kStarStep = 0.3;
    // The pop: from this share of the star's size, swinging a little past it, in 0.3 s.
    static constexpr float kPopFrom = 0.4f;
    static constexpr float kPopOvershoot = 0.15f;
    static constexpr float kPopSeconds = 0.3f;
    // The count runs from the first star for this long, quick at first and settling.
    static constexpr double kCountSeconds = 1.2;

    // The lit stars, each over its empty one, with a UiEffect that shows it; hidden until due.
    std::array<engine::Ref<engine::GameObject>, kStars> litStars;
    engine::Ref<engine::Text> txtEarned;   // "+" and the coins of this fight
    engine::Ref<engine::Text> txtBalance;  // the balance

    void awake() override;
    void update() override;
    // The end screen of a won level opens: no star lit, nothing counted yet.
    void begin();

    int starsEarned() const { return stars_; }
    int starsShown() const;
    int earnedShown() const { return earnedShown_; }
    int balanceShown() const { return balanceShown_; }
    // The coins of this fight: what the scene's wallet has paid in.
    int earnedTarget();

private:
    void showStars();
    void showCoins();

    bool running_ = false;
    double elapsed_ = 0.0;
    std::uint64_t begunFrame_ = 0;
    int stars_ = 0;
    int earnedShown_ = -1;
    int balanceShown_ = -1;
};
