#pragma once
// Sources of real time. Headless runs and tests use the virtual clock, which advances by a
// fixed real step each frame; a window uses the system's steady clock.
#include <chrono>

namespace engine {

class RealClock {
public:
    virtual ~RealClock() = default;
    // Seconds of real time since the clock was made.
    virtual double now() = 0;
    // Called once at the start of every frame.
    virtual void beginFrame() {}
};

class VirtualClock : public RealClock {
public:
    explicit VirtualClock(double stepSeconds = 1.0 / 60.0) : step_(stepSeconds) {}
    // Counted in whole steps from the last change of step, so that 30 steps of 1/60 s read
    // exactly 0.5 s instead of a rounding error short of it.
    double now() override { return base_ + static_cast<double>(steps_) * step_; }
    // The first frame starts at 0; each later frame advances by one step.
    void beginFrame() override {
        if (started_) ++steps_;
        started_ = true;
    }
    void setStep(double stepSeconds) {
        base_ = now();
        steps_ = 0;
        step_ = stepSeconds;
    }
    double step() const { return step_; }
    // Moves real time on without a frame (tests that look at real-time waits).
    void advance(double seconds) { base_ += seconds; }

private:
    double step_;
    double base_ = 0.0;
    long long steps_ = 0;
    bool started_ = false;
};

class SteadyClock : public RealClock {
public:
    using Clock = std::chrono::steady_clock;
    SteadyClock() : start_(Clock::now()) {}
    double now() override {
        Clock::time_point at = held_ ? heldAt_ : Clock::now();
        return std::chrono::duration<double>(at - start_).count();
    }
    // While held, real time stands still (the window lost focus); released, it goes on from
    // where it stopped, so the game does not jump ahead.
    void hold(bool held) {
        if (held == held_) return;
        if (held) {
            heldAt_ = Clock::now();
        } else {
            start_ += Clock::now() - heldAt_;
        }
        held_ = held;
    }

private:
    Clock::time_point start_;
    Clock::time_point heldAt_;
    bool held_ = false;
};

}  // namespace engine
