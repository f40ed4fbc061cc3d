#pragma once
// The kill replay: while a fight runs, the world as drawn (its shapes and the camera's view) is
// kept for the last few seconds; once the deciding kill has ended the fight, the 2 s before it
// are drawn again at a quarter speed under the live banner and screens, until the kill is
// reached or the end screen comes up. It only draws: the fight, the banner's timing and what
// follows are the same with it or without it. Played when the option is on
// (PlayOptions::killReplay).
#include <cstdint>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

class KillReplay {
public:
    static constexpr double kSeconds = 2.0;     // game seconds played again
    static constexpr double kSpeed = 0.25;
    static constexpr std::size_t kFramesKept = 480;  // enough for 2 s of game time in slow motion

    // Hooks into the renderer's frames; both must outlive this.
    KillReplay(engine::Engine& engine, engine::Renderer& renderer);
    ~KillReplay();

    bool playing() const { return playing_; }
    // The engine frames the replay began and ended in (0 while not yet).
    std::uint64_t startedFrame() const { return started_; }
    std::uint64_t endedFrame() const { return ended_; }

private:
    struct Frame {
        std::vector<engine::ShapeItem> shapes;
        engine::CameraView view;
        double gameTime = 0.0;
    };
    void filter(engine::DrawList& list, engine::CameraView& view);
    void keep(const engine::DrawList& list, const engine::CameraView& view);
    void begin();
    void play(engine::DrawList& list, engine::CameraView& view);
    void stop();

    engine::Engine& engine_;
    engine::Renderer& renderer_;
    std::vector<Frame> ring_;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    bool decided_ = false;
    bool playing_ = false;
    double killTime_ = 0.0;
    double replayTime_ = 0.0;
    std::size_t cursor_ = 0;  // frames back from the newest, of the one shown
    std::uint64_t started_ = 0;
    std::uint64_t ended_ = 0;
};
