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
    double now() override { return now_; }
    // The first frame starts at 0; each later frame advances by one step.
    void beginFrame() override {
        if (started_) now_ += step_;
        started_ = true;
    }
    void setStep(double stepSeconds) { step_ = stepSeconds; }
    double step() const { return step_; }
    // Moves real time on without a frame (tests that look at real-time waits).
    void advance(double seconds) { now_ += seconds; }

private:
    double step_;
    double now_ = 0.0;
    bool started_ = false;
};

class SteadyClock : public RealClock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    double now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
