#pragma once
// Stretches a background sprite so it covers the main camera's view exactly: its width to
// the view's width unless noneX, its height to the view's height unless noneY. It fits when
// enabled, again 0.05 s of real time after its start (the screen may have settled by then),
// and after every frame while _update is set.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class BackgroundAutoScale : public engine::Component {
public:
    static constexpr double kRefitDelay = 0.05;  // real seconds

    bool noneX = false;
    bool noneY = false;
    bool _update = false;

    void onEnable() override;
    void start() override;
    void lateUpdate() override;

    void autoScale();

private:
    engine::Routine delayFit();

    engine::Vec2 xWidth;
    engine::Vec2 yHeight;
};
