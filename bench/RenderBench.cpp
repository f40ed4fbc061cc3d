// Cost of drawing a two-fighter arena frame: about 30 shapes and a few texts at 1280x720,
// through the whole path (collecting drawables, sorting, painting). Target: under 4 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/AllocationCount.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {

// Position and size are in the parent's space. With a null parent, as for the arena's walls, the
// sprite stands on its own and the local position is its place in the scene.
SpriteRenderer* addSprite(Engine& e, GameObject* parent, Vec2 at, Vec2 size, ShapeKind shape, Color color, int order) {
    GameObject* o = e.createObject("part", parent);
    o->transform().setLocalPosition(Vec3(at));
    auto* s = o->addComponent<SpriteRenderer>();
    s->setSize(size);
    s->setShape(shape);
    s->setColor(color);
    s->setSortingOrder(order);
    s->setCornerRadius(0.2f);
    return s;
}

// A stick figure: round head, neck, two trunk pieces, two segments per arm and leg.
GameObject* addFighter(Engine& e, Vec2 at, Color color) {
    // Every part and the name hang from this root, so turning the root alone, as animate() does,
    // moves the whole figure.
    GameObject* root = e.createObject("fighter");
    root->transform().setPosition(at);
    // Order 2 puts the head over the neck and trunk, which share order 1.
    addSprite(e, root, {0.0f, 1.6f}, {0.7f, 0.7f}, ShapeKind::Circle, color, 2);
    addSprite(e, root, {0.0f, 1.15f}, {0.15f, 0.3f}, ShapeKind::Capsule, color, 1);
    addSprite(e, root, {0.0f, 0.7f}, {0.35f, 0.6f}, ShapeKind::Capsule, color, 1);
    addSprite(e, root, {0.0f, 0.15f}, {0.35f, 0.6f}, ShapeKind::Capsule, color, 1);
    // The sign mirrors each limb: the upper arm lands at x = -0.3, then at 0.3. Two passes of four
    // sprites, plus the four above, make 12 per fighter.
    for (float side : {-1.0f, 1.0f}) {
        addSprite(e, root, {0.3f * side, 0.8f}, {0.5f, 0.14f}, ShapeKind::Capsule, color, 1);
        addSprite(e, root, {0.75f * side, 0.8f}, {0.5f, 0.12f}, ShapeKind::Capsule, color, 1);
        addSprite(e, root, {0.15f * side, -0.4f}, {0.16f, 0.6f}, ShapeKind::Capsule, color, 1);
        addSprite(e, root, {0.15f * side, -1.0f}, {0.14f, 0.6f}, ShapeKind::Capsule, color, 1);
    }
    GameObject* name = e.createObject("name", root);
    name->transform().setLocalPosition({0.0f, 2.3f, 0.0f});
    auto* label = name->addComponent<TextRenderer>();
    // The fighter's colour picks the label: red 230 over blue 60 gives the Chinese name, 60 under
    // 230 the Latin one, so both scripts get drawn.
    label->setText(color.r > color.b ? "玩家 1" : "Player 2");
    label->setHeight(0.4f);
    return root;
}

// The engine owns the objects; `fighters` only points into it. The scene holds 31 sprites (7 of
// the arena, 12 per fighter) and 3 texts.
struct Arena {
    Engine engine;
    std::vector<GameObject*> fighters;

    Arena() {
        Log::setEcho(false);
        GameObject* cam = engine.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->addComponent<Camera>()->setOrthographicSize(6.0f);
        Color wall = Color::rgba8(90, 90, 100);
        addSprite(engine, nullptr, {0.0f, -5.5f}, {22.0f, 1.0f}, ShapeKind::Box, wall, 0);
        addSprite(engine, nullptr, {0.0f, 5.5f}, {22.0f, 1.0f}, ShapeKind::Box, wall, 0);
        addSprite(engine, nullptr, {-10.5f, 0.0f}, {1.0f, 12.0f}, ShapeKind::Box, wall, 0);
        addSprite(engine, nullptr, {10.5f, 0.0f}, {1.0f, 12.0f}, ShapeKind::Box, wall, 0);
        // Translucent, so it has to be blended over the two backgrounds, which lie behind it at
        // order -1.
        addSprite(engine, nullptr, {0.0f, 0.0f}, {20.0f, 0.06f}, ShapeKind::Box, Color::rgba8(220, 220, 90, 160), 0);
        addSprite(engine, nullptr, {0.0f, 2.5f}, {20.0f, 5.0f}, ShapeKind::Box, Color::rgba8(40, 40, 70), -1);
        addSprite(engine, nullptr, {0.0f, -2.5f}, {20.0f, 5.0f}, ShapeKind::Box, Color::rgba8(70, 40, 40), -1);
        fighters.push_back(addFighter(engine, {-4.0f, -3.0f}, Color::rgba8(230, 60, 60)));
        fighters.push_back(addFighter(engine, {4.0f, 2.5f}, Color::rgba8(60, 120, 230)));
        GameObject* hud = engine.createObject("score");
        hud->transform().setPosition(Vec2{0.0f, 4.5f});
        auto* score = hud->addComponent<TextRenderer>();
        score->setText("3 : 2   开始游戏");
        score->setHeight(0.6f);
    }

    // Moves the fighters a little so every frame's outlines are new.
    void animate(int frame) {
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            // The index shifts the phase so the two differ: at frame 1 the first gets 20 *
            // sin(0.05), about 1.0, the second 20 * sin(1.05), about 17.3. The swing stays within
            // 20 either way.
            fighters[i]->transform().setRotation(20.0f * std::sin(0.05f * frame + i));
        }
    }
};

// Draws directly and never runs an engine frame, so component updates and physics stay out of the
// figure. The backend belongs to the caller and must outlive the renderer made here.
void drawArena(benchmark::State& state, RenderBackend& backend) {
    Arena arena;
    Renderer renderer(arena.engine, backend);
    int frame = 0;
    renderer.drawFrame();  // fonts open and texts rasterise once, outside the timing
    // Read after the warm-up draw, so what that draw allocates is not charged to the timed frames.
    std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        // Counting up first makes the first timed pose differ from the unrotated one drawn in the
        // warm-up. The turning itself is timed too.
        arena.animate(++frame);
        renderer.drawFrame();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
    // Sizes of the last frame's list, not averages.
    state.counters["shapes"] = static_cast<double>(renderer.drawList().shapes().size());
    state.counters["texts"] = static_cast<double>(renderer.drawList().texts().size());
}

void BM_ArenaFrameOffscreen720p(benchmark::State& state) {
    OffscreenBackend backend({1280, 720});
    drawArena(state, backend);
}
BENCHMARK(BM_ArenaFrameOffscreen720p)->Unit(benchmark::kMillisecond);

// The same scene without painting; the gap to the offscreen case is roughly what painting costs.
void BM_ArenaFrameNull(benchmark::State& state) {
    NullBackend backend({1280, 720});
    drawArena(state, backend);
}
BENCHMARK(BM_ArenaFrameNull)->Unit(benchmark::kMicrosecond);

// Sorting a steady frame's draw list: the order keeps its buffers, so it allocates nothing.
void BM_DrawOrderOfASteadyFrame(benchmark::State& state) {
    Arena arena;
    NullBackend backend({1280, 720});
    Renderer renderer(arena.engine, backend);
    // Fills the draw list once; nothing moves afterwards, so each sort below gets the same input.
    renderer.drawFrame();
    DrawOrder order;
    // The first sort grows the order's buffers before the allocation count is read.
    order.sort(renderer.drawList());
    std::size_t before = bench::allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(order.sort(renderer.drawList()).data());
    state.counters["allocs_per_sort"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
    // This extra sort only fetches the size; it comes after the allocations were counted, so it
    // can't affect them.
    state.counters["items"] = static_cast<double>(order.sort(renderer.drawList()).size());
}
BENCHMARK(BM_DrawOrderOfASteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
