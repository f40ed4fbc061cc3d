#include "frame/CoroutineUtil.h"

engine::Routine CoroutineUtil::WaitForRealSeconds(float time) {
    // A microsecond of slack keeps clock rounding from costing a whole frame.
    constexpr double kSlack = 1e-6;
    double start = co_await engine::RealTimeNow{};
    while (start + time > co_await engine::RealTimeNow{} + kSlack) {
        co_await engine::NextFrame{};
    }
}
