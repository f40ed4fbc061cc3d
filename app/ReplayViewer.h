#pragma once
// Watching a recorded fight: the replay played in its real scene through the normal camera,
// with pause, five speeds (0.25x to 4x), a timeline marked at every hit that did damage and
// every kill, seeking (the fight simulated again from its start with drawing off, as fast as
// it goes) and a free zoom. Keys, gamepad buttons (as the input layer names them) and presses
// of the pointer drive it; the window and the headless runner feed them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

class ReplayViewer {
public:
    static constexpr float kSpeeds[] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
    static constexpr int kNormalSpeed = 2;
    static constexpr double kSeekStepSeconds = 5.0;
    static constexpr float kMinZoom = 0.25f;
    static constexpr float kMaxZoom = 4.0f;

    struct Mark {
        enum class Kind { Hit, Kill };
        std::uint32_t frame = 0;
        Kind kind = Kind::Hit;
    };

    // `options.replayFile` names the replay; `makeBackend` gives each session its drawing
    // (null: none).
    ReplayViewer(Options options, std::function<std::unique_ptr<engine::RenderBackend>()> makeBackend);

    // Reads the file and finds the timeline's marks; false (having said why) when it cannot.
    bool open();
    // One shown frame: the replay moves on by the speed (or stands while paused) and is drawn.
    void tick();

    void togglePause() { paused_ = !paused_; }
    void setSpeed(int index);
    void faster() { setSpeed(speed_ + 1); }
    void slower() { setSpeed(speed_ - 1); }
    // Goes to `frame` (0: the start) by simulating from the start without drawing.
    void seek(std::uint32_t frame);
    void zoomBy(float factor);
    // A key or pad button by its input-layer name ("space", "right", "gamepad a"); false when
    // it is none of the viewer's.
    bool key(const std::string& name);
    // A press of the pointer at output pixels: a control, or a place on the timeline.
    void press(engine::Vec2 pixel);

    bool paused() const { return paused_; }
    float speed() const { return kSpeeds[speed_]; }
    float zoom() const { return zoom_; }
    std::uint32_t frame() const { return session_ ? session_->replayFrame() : 0; }
    std::uint32_t frames() const { return frames_; }
    const std::vector<Mark>& marks() const { return marks_; }
    // Seconds the last seek took.
    double lastSeekSeconds() const { return lastSeek_; }
    GameSession& session() { return *session_; }

    // The controls' rectangles in output pixels, for drawing and hitting.
    struct Layout {
        engine::Vec2 size;
        float scale = 1.0f;
        engine::Vec2 panelMin, panelMax;
        engine::Vec2 pause, speed, zoomOut, zoomIn;  // button centres
        float button = 120.0f;
        engine::Vec2 trackMin, trackMax;  // the timeline's touch zone
    };
    Layout layout() const;

private:
    bool findMarks();
    void startSession();
    void step(bool draw);
    void drawOverlay(engine::DrawList& list) const;
    double frameSeconds() const;

    Options options_;
    std::function<std::unique_ptr<engine::RenderBackend>()> makeBackend_;
    std::unique_ptr<GameSession> session_;
    std::vector<Mark> marks_;
    std::uint32_t frames_ = 0;
    double dt_ = 1.0 / 60.0;
    bool paused_ = false;
    int speed_ = kNormalSpeed;
    float progress_ = 0.0f;
    float zoom_ = 1.0f;
    double lastSeek_ = 0.0;
};
