/*
 * Records the world shapes of each undecided frame into a ring through the renderer's frame
 * filter, then draws them in place of the live ones once the fight is decided. The change from
 * undecided to decided stores one last frame and may start playback in the same call. Playback
 * reads the ring while recording is at rest, until its clock passes the kill or the match reports
 * the fight ended.
 */
#include "app/KillReplay.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "frame/BadLogic.h"
#include "modes/GUIManager.h"
#include "settings/PlayOptions.h"

KillReplay::KillReplay(engine::Engine& engine, engine::Renderer& renderer)
    : engine_(engine), renderer_(renderer), ring_(kFramesKept) {
    for (Frame& f : ring_) f.shapes.reserve(256);
    renderer_.setFrameFilter([this](engine::DrawList& list, engine::CameraView& view) { filter(list, view); });
}

// The filter captures this, so it must be cleared before the object goes away.
KillReplay::~KillReplay() { renderer_.setFrameFilter({}); }

void KillReplay::filter(engine::DrawList& list, engine::CameraView& view) {
    const GUIManager* match = GUIManager::Instance.get();
    bool decided = BadLogic::win || BadLogic::lose;
    if (!match || !match->started()) {
        count_ = 0;
        // Win or lose flags already set before a match starts count as seen, so they cannot
        // trigger a replay.
        decided_ = decided;
        if (playing_) stop();
        return;
    }
    if (!decided) {
        decided_ = false;
        keep(list, view);
        return;
    }
    if (!decided_) {
        decided_ = true;
        // The frame that decided the fight is the newest kept one.
        keep(list, view);
        if (PlayOptions::killReplay() && !match->fightEnded) begin();
    }
    if (playing_ && match->fightEnded) stop();
    if (playing_) play(list, view);
}

void KillReplay::keep(const engine::DrawList& list, const engine::CameraView& view) {
    Frame& f = ring_[next_];
    f.shapes.clear();
    for (const engine::ShapeItem& s : list.shapes()) {
        if (s.space == engine::DrawSpace::World) f.shapes.push_back(s);
    }
    f.view = view;
    f.gameTime = engine_.time().time();
    next_ = (next_ + 1) % ring_.size();
    if (count_ < ring_.size()) ++count_;
}

void KillReplay::begin() {
    if (count_ == 0) return;
    playing_ = true;
    started_ = engine_.time().frameCount();
    // next_ is the slot to write, so the newest frame is one behind it; adding the size first
    // keeps the unsigned index from wrapping: next_ 0 gives slot 479.
    killTime_ = ring_[(next_ + ring_.size() - 1) % ring_.size()].gameTime;
    replayTime_ = killTime_ - kSeconds;
}

// Shows the newest kept frame at or before the replay's time, which moves on at a quarter of
// real time.
void KillReplay::play(engine::DrawList& list, engine::CameraView& view) {
    if (replayTime_ > killTime_) return stop();
    std::size_t back = 0;
    while (back + 1 < count_ && ring_[(next_ + ring_.size() - 1 - back) % ring_.size()].gameTime > replayTime_) ++back;
    const Frame& f = ring_[(next_ + ring_.size() - 1 - back) % ring_.size()];
    list.dropWorld();
    for (const engine::ShapeItem& s : f.shapes) list.add(s);
    view = f.view;
    replayTime_ += static_cast<double>(engine_.time().unscaledDeltaTime()) * kSpeed;
}

void KillReplay::stop() {
    playing_ = false;
    ended_ = engine_.time().frameCount();
}
