/*
 * Plays a replay by stepping a GameSession and draws the controls over its picture. open() must
 * succeed before tick() or seek(), which use the session without checking for one. Keys and
 * presses change the pause, speed or zoom, or seek; tick() then turns the speed into whole
 * simulation frames. A session only runs forward, so going back means building a new one and
 * playing up to the target. layout() serves both drawing and pressing, which keeps the two in
 * step.
 */
#include "app/ReplayViewer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "combat/HealthScript.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace {
namespace colors = screens::colors;
using engine::Vec2;

constexpr int kOverlayOrder = 32000;  // over every screen of the fight

std::string clockText(double seconds) {
    // The fraction is dropped, not rounded: 125.9 seconds read 2:05.
    int whole = static_cast<int>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

std::string speedText(float speed) {
    char text[16];
    // Speeds below 1 keep two significant digits ("0.25x", "0.5x"); the others print as whole
    // numbers, so a speed of 1.5 would read "2x".
    std::snprintf(text, sizeof text, speed < 1.0f ? "%.2gx" : "%.0fx", static_cast<double>(speed));
    return text;
}

engine::ShapeItem screenShape(engine::ShapeKind kind, Vec2 center, Vec2 size, engine::Color color, int order = 0) {
    engine::ShapeItem item;
    item.kind = kind;
    item.space = engine::DrawSpace::Screen;
    item.center = center;
    item.size = size;
    item.color = color;
    // `order` layers the overlay's own shapes: the panel at 0, buttons at 1, their symbols at 2,
    // and the play head on top at 4.
    item.sortingOrder = kOverlayOrder + order;
    return item;
}

bool inside(Vec2 p, Vec2 center, float size) {
    // `size` is the full side of a square, and its edges count as inside.
    return std::fabs(p.x - center.x) <= size * 0.5f && std::fabs(p.y - center.y) <= size * 0.5f;
}
}  // namespace

ReplayViewer::ReplayViewer(Options options, std::function<std::unique_ptr<engine::RenderBackend>()> makeBackend)
    : options_(std::move(options)), makeBackend_(std::move(makeBackend)) {}

bool ReplayViewer::open() {
    std::string error;
    std::optional<Replay> replay = loadReplay(options_.replayFile, error, std::nullopt);
    if (!replay) {
        engine::Log::error(error);
        return false;
    }
    frames_ = replay->ending.frames;
    // Used for the clock text and the length of a seek step; tick() advances by frames and does
    // not read it.
    dt_ = replay->header.dt > 0.0 ? replay->header.dt : 1.0 / 60.0;
    // The marks come first, so the scanning session is gone before the one to be watched is built.
    // On failure session_ stays empty.
    if (!findMarks()) return false;
    startSession();
    return session_->ok();
}

// One pass through the whole fight without drawing: a rise in the damage any fighter has
// taken is a hit, a fighter newly fallen apart a kill.
bool ReplayViewer::findMarks() {
    GameSession pass(options_, true, nullptr);
    if (!pass.ok()) return false;
    int damage = 0;
    int fallen = 0;
    for (std::uint32_t frame = 1; frame <= frames_; ++frame) {
        if (!pass.frame()) return false;
        int nowDamage = 0;
        int nowFallen = 0;
        for (const HealthScript* health : pass.engine().findObjectsOfType<HealthScript>(true)) {
            nowDamage += health->dame;
            nowFallen += health->deathed ? 1 : 0;
        }
        // A frame gets at most one mark, and a kill outranks a hit: damage going from 40 to 55
        // while a fighter falls gives a single kill mark.
        if (nowFallen > fallen) marks_.push_back({frame, Mark::Kind::Kill});
        else if (nowDamage > damage) marks_.push_back({frame, Mark::Kind::Hit});
        // The highest totals so far are kept, so a total that drops and climbs back is not a new
        // hit: after 55, readings of 30 and 50 mark nothing, and 60 does.
        damage = std::max(damage, nowDamage);
        fallen = std::max(fallen, nowFallen);
    }
    return true;
}

void ReplayViewer::startSession() {
    // Frees the old session before the new one is built; the assignment alone would have both
    // alive at once.
    session_.reset();
    session_ = std::make_unique<GameSession>(options_, true, makeBackend_ ? makeBackend_() : nullptr);
    // The hooks belong to a session's renderer, so every new session needs them set again. They
    // capture `this` and read the zoom when drawing, so a zoom change needs no new hook, but the
    // viewer must not move while a session lives.
    if (engine::Renderer* renderer = session_->renderer()) {
        // Dividing makes a larger zoom show less: at 2 the camera covers half the height.
        renderer->setViewAdjust([this](engine::CameraView& view) { view.orthographicSize /= zoom_; });
        renderer->setOverlay([this](engine::DrawList& list) { drawOverlay(list); });
    }
}

void ReplayViewer::step(bool draw) {
    session_->setDrawing(draw);
    session_->frame();
    // Turned on again so that a later drawFrame() finds drawing enabled after an undrawn step.
    session_->setDrawing(true);
}

void ReplayViewer::tick() {
    int steps = 0;
    if (!paused_ && frame() < frames_) {
        // Fractions carry over between ticks: at 0.25x the sum reaches 1 on every fourth tick and
        // one frame is played, while at 4x each tick plays four.
        progress_ += speed();
        steps = static_cast<int>(progress_);
        progress_ -= static_cast<float>(steps);
        // Stops at the last recorded frame: with two frames left at 4x, two are played.
        steps = std::min<int>(steps, static_cast<int>(frames_ - frame()));
    }
    // Only the last step draws, so a tick shows one picture however many frames it plays.
    for (int i = 0; i < steps; ++i) step(i + 1 == steps);
    // With no step to play (paused, at the end, or between slow steps) the same moment is drawn
    // again, so zoom and control changes still show.
    if (steps == 0 && session_->renderer()) session_->renderer()->drawFrame();
}

void ReplayViewer::setSpeed(int index) {
    // Clamping makes faster() and slower() stay put at the ends of the list.
    speed_ = std::clamp(index, 0, static_cast<int>(std::size(kSpeeds)) - 1);
    progress_ = 0.0f;
}

void ReplayViewer::seek(std::uint32_t target) {
    // The loop below runs until the session reaches the target, so the target must not lie past
    // the recording's end.
    target = std::min(target, frames_);
    auto start = std::chrono::steady_clock::now();
    // Forward it plays on from here; back it plays again from the start.
    if (target < frame()) startSession();
    while (frame() < target) step(false);
    lastSeek_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    progress_ = 0.0f;
    // The steps above ran without drawing, so the frame reached is drawn once here.
    if (session_->renderer()) session_->renderer()->drawFrame();
}

// The factors used by the keys and buttons, 1.25 and 0.8, cancel out (1.25 x 0.8 = 1) unless a
// limit cuts one short.
void ReplayViewer::zoomBy(float factor) { zoom_ = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom); }

double ReplayViewer::frameSeconds() const { return dt_; }

bool ReplayViewer::key(const std::string& name) {
    auto seekBy = [this](double seconds) {
        double to = static_cast<double>(frame()) + seconds / frameSeconds();
        // Clamped while still a double, because a negative value cannot be converted to unsigned.
        // At 60 frames a second, five seconds back from frame 120 is -180, which becomes 0.
        seek(static_cast<std::uint32_t>(std::clamp(to, 0.0, static_cast<double>(frames_))));
    };
    if (name == "space" || name == "p" || name == "gamepad a") togglePause();
    else if (name == "up" || name == "]" || name == "gamepad rightshoulder") faster();
    else if (name == "down" || name == "[" || name == "gamepad leftshoulder") slower();
    else if (name.size() == 1 && name[0] >= '1' && name[0] <= '5') setSpeed(name[0] - '1');
    else if (name == "right" || name == "gamepad dpright") seekBy(kSeekStepSeconds);
    else if (name == "left" || name == "gamepad dpleft") seekBy(-kSeekStepSeconds);
    else if (name == "home" || name == "gamepad back") seek(0);
    else if (name == "=" || name == "+" || name == "keypad +" || name == "gamepad dpup") zoomBy(1.25f);
    else if (name == "-" || name == "keypad -" || name == "gamepad dpdown") zoomBy(0.8f);
    else if (name == "0" || name == "gamepad y") zoom_ = 1.0f;
    else return false;
    return true;
}

void ReplayViewer::press(Vec2 p) {
    Layout l = layout();
    if (inside(p, l.pause, l.button)) return togglePause();
    // The one button has to reach every speed, so it wraps from 4x to 0.25x, where faster() would
    // stop.
    if (inside(p, l.speed, l.button)) return setSpeed((speed_ + 1) % static_cast<int>(std::size(kSpeeds)));
    if (inside(p, l.zoomOut, l.button)) return zoomBy(0.8f);
    if (inside(p, l.zoomIn, l.button)) return zoomBy(1.25f);
    if (p.x >= l.trackMin.x && p.x <= l.trackMax.x && p.y >= l.trackMin.y && p.y <= l.trackMax.y) {
        // The place along the track as a share of the fight: a quarter of the way in a 1200-frame
        // replay seeks to frame 300. The width is held to at least 1 so that a tiny output does
        // not divide by zero.
        float share = (p.x - l.trackMin.x) / std::max(l.trackMax.x - l.trackMin.x, 1.0f);
        seek(static_cast<std::uint32_t>(std::lround(share * static_cast<float>(frames_))));
    }
}

// At the 1920 x 1080 reference: a bar along the bottom inside the safe margin, 120-unit
// buttons 24 apart (pause, speed; zoom out, zoom in) and the timeline between them.
ReplayViewer::Layout ReplayViewer::layout() const {
    Layout l;
    Vec2 size{static_cast<float>(options_.width), static_cast<float>(options_.height)};
    if (session_) {
        engine::Vec2 s = session_->input().outputSize();
        // The session's output size wins once it is known, so the controls follow a resized
        // window; until then the options' size stands in.
        if (s.x > 0.0f && s.y > 0.0f) size = s;
    }
    l.size = size;
    // The smaller ratio lets the controls fit both ways: 1280 x 1080 gives 2/3, so a button is 80
    // pixels wide.
    l.scale = std::min(size.x / 1920.0f, size.y / 1080.0f);
    float u = l.scale;
    float margin = screens::kSafeMargin * u;
    float gap = screens::kGap * u;
    l.button = 120.0f * u;
    float height = l.button + 2.0f * gap;
    l.panelMin = {margin, size.y - margin - height};
    l.panelMax = {size.x - margin, size.y - margin};
    float cy = (l.panelMin.y + l.panelMax.y) * 0.5f;
    float x = l.panelMin.x + gap + l.button * 0.5f;
    l.pause = {x, cy};
    l.speed = {x + l.button + gap, cy};
    l.zoomIn = {l.panelMax.x - gap - l.button * 0.5f, cy};
    l.zoomOut = {l.zoomIn.x - l.button - gap, cy};
    // The touch zone is as tall as a button, far taller than the 16-unit bar drawn in it, which
    // makes it easier to hit.
    l.trackMin = {l.speed.x + l.button * 0.5f + 2.0f * gap, cy - l.button * 0.5f};
    l.trackMax = {l.zoomOut.x - l.button * 0.5f - 2.0f * gap, cy + l.button * 0.5f};
    return l;
}

void ReplayViewer::drawOverlay(engine::DrawList& list) const {
    using engine::ShapeKind;
    Layout l = layout();
    float u = l.scale;
    Vec2 panelSize = l.panelMax - l.panelMin;
    engine::ShapeItem panel = screenShape(ShapeKind::RoundedBox, (l.panelMin + l.panelMax) * 0.5f, panelSize, colors::kHud);
    panel.cornerRadius = screens::kPanelRadius * u;
    list.add(panel);
    auto button = [&](Vec2 at, engine::Color color) {
        engine::ShapeItem b = screenShape(ShapeKind::RoundedBox, at, {l.button, l.button}, color, 1);
        b.cornerRadius = screens::kButtonRadius * u;
        list.add(b);
    };
    button(l.pause, colors::kPrimary);
    button(l.speed, colors::kSecondary);
    button(l.zoomOut, colors::kSecondary);
    button(l.zoomIn, colors::kSecondary);
    // Pause shows two bars; paused, a play triangle.
    if (paused_) {
        list.add(screenShape(ShapeKind::Triangle, l.pause + Vec2{6.0f * u, 0.0f}, {48.0f * u, 56.0f * u}, colors::kPrimaryInk, 2));
    } else {
        for (float dx : {-14.0f, 14.0f}) {
            list.add(screenShape(ShapeKind::Box, l.pause + Vec2{dx * u, 0.0f}, {16.0f * u, 56.0f * u}, colors::kPrimaryInk, 2));
        }
    }
    engine::TextItem label;
    label.space = engine::DrawSpace::Screen;
    label.height = screens::type::kButton * u;
    label.color = colors::kText;
    label.sortingOrder = kOverlayOrder + 3;
    label.position = l.speed;
    list.add(label, speedText(speed()));
    // Zoom: a minus and a plus.
    Vec2 bar{52.0f * u, 12.0f * u};
    list.add(screenShape(ShapeKind::Box, l.zoomOut, bar, colors::kText, 2));
    list.add(screenShape(ShapeKind::Box, l.zoomIn, bar, colors::kText, 2));
    // The same bar with its sides swapped crosses the first to make the plus.
    list.add(screenShape(ShapeKind::Box, l.zoomIn, {bar.y, bar.x}, colors::kText, 2));

    // The timeline: the track, the part played, the marks and the play head.
    float left = l.trackMin.x;
    float width = std::max(l.trackMax.x - l.trackMin.x, 1.0f);
    // The bar sits 20 units below the middle, since y grows downwards, leaving room for the clock
    // text above it.
    float cy = (l.trackMin.y + l.trackMax.y) * 0.5f + 20.0f * u;
    // Maps a frame to its x on the track; the lower limit of 1 avoids dividing by zero for a
    // replay without frames.
    auto xOf = [&](std::uint32_t f) { return left + width * static_cast<float>(f) / static_cast<float>(std::max(frames_, 1u)); };
    list.add(screenShape(ShapeKind::RoundedBox, {left + width * 0.5f, cy}, {width, 16.0f * u}, colors::kPlate, 1));
    float played = xOf(frame());
    list.add(screenShape(ShapeKind::Box, {(left + played) * 0.5f, cy}, {played - left, 16.0f * u}, colors::kPrimary, 2));
    for (const Mark& m : marks_) {
        bool kill = m.kind == Mark::Kind::Kill;
        Vec2 markSize = kill ? Vec2{10.0f * u, 56.0f * u} : Vec2{4.0f * u, 32.0f * u};
        list.add(screenShape(ShapeKind::Box, {xOf(m.frame), cy}, markSize, kill ? colors::kHighlight : colors::kDanger, 3));
    }
    list.add(screenShape(ShapeKind::Circle, {played, cy}, {36.0f * u, 36.0f * u}, colors::kText, 4));
    // Starts as a copy of the speed label to share its space and order; the fields that differ are
    // set below.
    engine::TextItem time = label;
    time.height = 32.0f * u;
    time.color = colors::kMuted;
    time.align = engine::TextAlign::Left;
    time.position = {left, cy - 44.0f * u};
    list.add(time, clockText(static_cast<double>(frame()) * dt_) + " / " + clockText(static_cast<double>(frames_) * dt_));
}
