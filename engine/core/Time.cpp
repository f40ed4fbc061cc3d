/*
 * Derives each frame's times from one clock reading; the first frame has a zero step, and a clock
 * that runs backwards also gives 0.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::beginFrame(double realNow) {
    double step = started_ ? realNow - lastReal_ : 0.0;
    started_ = true;
    lastReal_ = realNow;
    realtime_ = realNow;
    unscaledDeltaTime_ = std::clamp(step, 0.0, kMaximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace engine
