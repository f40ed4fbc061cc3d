#pragma once
// The clocks of recorded fights. A window's steady clock is read in whole ticks of 100 µs, so
// that each frame's real step is a small whole number the recording can hold exactly; a replay
// of a window's fight plays on a clock set to the recorded ticks frame by frame.
#include <cmath>
#include <cstdint>

#include "engine/core/Clock.h"

inline constexpr double kReplayTickSeconds = 1e-4;

inline double ticksToSeconds(std::int64_t ticks) { return static_cast<double>(ticks) * kReplayTickSeconds; }

class TickedSteadyClock : public engine::SteadyClock {
public:
    double now() override { return ticksToSeconds(ticks()); }
    std::int64_t ticks() { return static_cast<std::int64_t>(std::floor(SteadyClock::now() / kReplayTickSeconds)); }
};

class ReplayClock : public engine::RealClock {
public:
    double now() override { return ticksToSeconds(ticks_); }
    void set(std::int64_t ticks) { ticks_ = ticks; }

private:
    std::int64_t ticks_ = 0;
};
