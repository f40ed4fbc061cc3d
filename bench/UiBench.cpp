// Cost of the UI per frame: a fight's screen (a HUD of a dozen widgets and a pause panel of
// twenty buttons with labels and icons) laid out and drawn into the draw list, and the
// topmost-target search a pointer press makes. Target: well under 1 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCount.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"

using namespace engine;

namespace {

// Returns the object, not its RectTransform, so that callers can add the visible component in the
// same expression.
GameObject* box(Engine& e, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size) {
    GameObject* o = e.createObject(name, parent);
    o->addComponent<RectTransform>()->place(anchor, at, size);
    return o;
}

// One button is three objects: the background that takes the click, an icon and a caption, so two
// images and one text to draw. The name goes into the caption, which gives buttons of different
// names different texts.
GameObject* button(Engine& e, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 at) {
    GameObject* o = box(e, parent, name, anchor, at, {240.0f, 120.0f});
    o->addComponent<Image>()->cornerRadius = 22.0f;
    o->addComponent<Button>();
    box(e, o, "Icon", {0.5f, 0.5f}, {}, {64.0f, 64.0f})->addComponent<Image>();
    auto* label = box(e, o, "Caption", {0.5f, 1.0f}, {}, {220.0f, 44.0f})->addComponent<Text>();
    label->setText("Caption " + name);
    return o;
}

// Builds 24 buttons (pause, three boosters, twenty in the panel), two HUD texts and the panel's
// background. `canvas` is a plain pointer to an object created by `engine`, so it must not be used
// after the Screen is gone.
struct Screen {
    Engine engine;
    GameObject* canvas;

    Screen() {
        Log::setEcho(false);
        canvas = engine.createObject("Canvas");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>();
        button(engine, canvas, "btnPause", {0.0f, 0.0f}, {40.0f, 40.0f});
        // The offsets run leftwards from the right edge: x is -40, -300 and -560, a step of 260
        // for buttons 240 wide.
        for (int i = 0; i < 3; ++i) button(engine, canvas, "btnBooster" + std::to_string(i), {1.0f, 1.0f}, {-40.0f - 260.0f * i, -40.0f});
        auto* time = box(engine, canvas, "txtTime", {0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, 80.0f})->addComponent<Text>();
        time->setText("1:23");
        time->tabularDigits = true;
        box(engine, canvas, "txtCoin", {1.0f, 0.0f}, {-40.0f, 40.0f}, {300.0f, 80.0f})->addComponent<Text>()->setText("1200");
        GameObject* panel = box(engine, canvas, "PausePanel", {0.5f, 0.5f}, {}, {1400.0f, 900.0f});
        panel->addComponent<Image>()->cornerRadius = 28.0f;
        panel->addComponent<Panel>();
        for (int i = 0; i < 20; ++i) {
            // Five columns by four rows, filled row by row: i = 7 is column 2, row 1, at x = 40 +
            // 540 = 580 and y = 60 + 200 = 260.
            button(engine, panel, "btn" + std::to_string(i), {0.0f, 0.0f}, {40.0f + 270.0f * (i % 5), 60.0f + 200.0f * (i / 5)});
        }
        // One frame runs here so that work the new objects do on their first frame stays out of
        // the timings.
        engine.frame();
    }
};

void BM_UiCanvasDraw(benchmark::State& state) {
    Screen screen;
    auto* canvas = screen.canvas->getComponent<Canvas>();
    DrawList list;
    list.width = 1920;
    list.height = 1080;
    // A steady frame: the list's buffers are there from the frames before.
    for (int warm = 0; warm < 2; ++warm) {
        list.clear();
        canvas->draw(list);
    }
    // Read after the warm draws, so the growth of the list's buffers is not charged to the timed
    // frames.
    std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        // Without the clear each draw would append to the last one, and the shape and text
        // counters below would no longer describe a single frame.
        list.clear();
        canvas->draw(list);
        benchmark::DoNotOptimize(list.shapes().data());
    }
    state.counters["shapes"] = static_cast<double>(list.shapes().size());
    state.counters["texts"] = static_cast<double>(list.texts().size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiCanvasDraw)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        // The screen stays unchanged between iterations, so each search does the same work; the
        // size matches the draw list's above.
        auto hit = uiRaycast(screen.engine, {700.0f, 500.0f}, {1920.0f, 1080.0f});
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
