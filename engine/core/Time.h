#pragma once
// Frame time: the global time scale, scaled and unscaled frame steps, game and real time,
// and the physics step length.
#include <cstdint>

namespace engine {

class Time {
public:
    float timeScale() const { return timeScale_; }
    // Negative scales are refused (clamped to 0).
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Game time of this frame: the real step times the time scale.
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    // Game seconds since start (frozen while the time scale is 0).
    double time() const { return time_; }
    // Real seconds since start.
    double realtimeSinceStartup() const { return realtime_; }

    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Length of one physics step in game seconds; very small values are raised to a floor.
    void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds < kMinFixedDelta ? kMinFixedDelta : seconds; }

    std::uint64_t frameCount() const { return frameCount_; }

    // A frame's real step is capped so one long stall cannot run away with the physics.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    static constexpr float kMinFixedDelta = 0.00001f;
    static constexpr float kDefaultFixedDelta = 0.02f;

    // Called by the engine at the start of every frame with the real clock's reading.
    void beginFrame(double realNow);

private:
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = kDefaultFixedDelta;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double realtime_ = 0.0;
    double lastReal_ = 0.0;
    bool started_ = false;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
