#pragma once
// The spin of the rewarded-video panel: three digit wheels run through 21 random frames on
// real time, so a paused game or slow motion does not slow them, and the number the last
// frame shows is handed to onStopped, which the panel's builder binds to the payer. The first wheel shows 6 to 9 one time in
// nine and 0 to 2 otherwise; the other two show 1 to 9, so a spin pays 11 to 299 or 611 to 999.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PanelWatchVideo : public engine::Component {
public:
    static constexpr int kLastFrame = 21;

    static inline engine::Ref<PanelWatchVideo> Instance;

    // The wheels, most significant first.
    std::array<engine::Ref<engine::Text>, 3> txtNumber{};
    // The digits shown.
    std::array<int, 3> number{};

private:
    float timer = 0.0f;

public:
    // Real seconds between spin frames.
    float durationFrame = 0.0f;

private:
    bool play = false;
    int count = 0;

public:
    // Blocks the panel's buttons while a spin runs.
    engine::Ref<engine::Image> imgBlockOnRandomCoin;
    // The number the spin stopped on, to be paid.
    std::function<void(int)> onStopped;

private:
    std::string s;

public:
    void start() override;
    void onEnable() override;
    void update() override;

    void StartAnim();
    void _PlayRanDom();
    void showTextNumber();

    bool spinning() const { return play; }
    int framesShown() const { return count; }

private:
    void blockPanel(bool blocked);
};
