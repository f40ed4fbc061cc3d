// Cost of a frame full of effects at 1280x720 offscreen: 200 live particles (sparks as
// streaks, dust as dots, in ten bursts) and 20 floating damage numbers, through the whole
// frame (their updates, collecting drawables, sorting, painting); and the heap allocations
// of playing an effect (target: none).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FloatingText.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {

constexpr int kEmitters = 10;
constexpr int kBurst = 20;
constexpr int kFloatingTexts = 20;

ParticleSettings sparks(int index) {
    ParticleSettings s;
    s.burstCount = kBurst;
    s.capacity = kBurst;
    s.lifetime = 0.6f;
    s.startSpeed = 6.0f;
    s.speedSpread = 2.0f;
    s.startSize = 0.15f;
    s.endSize = 0.05f;
    s.startColor = Color::rgba8(255, 240, 160);
    s.endColor = Color::rgba8(255, 120, 40, 0);
    s.gravity = {0.0f, -9.0f};
    s.drag = 1.5f;
    s.shape = index % 2 == 0 ? ParticleShape::Streak : ParticleShape::Circle;
    s.sortingOrder = 5;
    return s;
}

// Plays every effect again the frame its last one ends, after the effects' own updates and
// before the draw, so each frame draws them all.
class Replayer : public Component {
public:
    Replayer() { setExecutionOrder(100); }
    std::vector<ParticleEmitter*> emitters;
    std::vector<FloatingText*> texts;
    void update() override {
        for (ParticleEmitter* e : emitters) {
            if (!e->isPlaying()) e->play();
        }
        for (FloatingText* t : texts) {
            if (!t->isPlaying()) {
                t->transform().setPosition(t->transform().position() - Vec3{0.0f, FloatingText::kDefaultRise, 0.0f});
                t->play();
            }
        }
    }
};

struct EffectsScene {
    Engine engine;
    Replayer* replayer = nullptr;

    EffectsScene() {
        Log::setEcho(false);
        GameObject* cam = engine.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->addComponent<Camera>()->setOrthographicSize(6.0f);
        std::vector<ParticleEmitter*> emitters;
        for (int i = 0; i < kEmitters; ++i) {
            GameObject* o = engine.createObject("hit");
            o->transform().setPosition(Vec2{-8.0f + 1.8f * static_cast<float>(i), 0.0f});
            auto* emitter = o->addComponent<ParticleEmitter>();
            emitter->setSettings(sparks(i));
            emitters.push_back(emitter);
        }
        std::vector<FloatingText*> texts;
        for (int i = 0; i < kFloatingTexts; ++i) {
            GameObject* o = engine.createObject("damage");
            o->transform().setPosition(Vec2{-9.0f + 0.9f * static_cast<float>(i), -2.0f});
            auto* label = o->addComponent<TextRenderer>();
            label->setText(std::to_string(10 + i));
            label->setHeight(0.6f);
            label->setColor(Color::rgba8(255, 80, 60));
            texts.push_back(o->addComponent<FloatingText>());
        }
        replayer = engine.createObject("replayer")->addComponent<Replayer>();
        replayer->emitters = emitters;
        replayer->texts = texts;
    }

    std::size_t liveParticles() const {
        std::size_t n = 0;
        for (ParticleEmitter* e : replayer->emitters) n += e->liveParticles();
        return n;
    }
    int visibleTexts() const {
        int n = 0;
        for (FloatingText* t : replayer->texts) n += t->visible() ? 1 : 0;
        return n;
    }
};

void BM_EffectsFrameOffscreen720p(benchmark::State& state) {
    EffectsScene scene;
    OffscreenBackend backend({1280, 720});
    Renderer renderer(scene.engine, backend);
    scene.engine.addDrawHook([&renderer] { renderer.drawFrame(); });
    // A few seconds first: fonts open, every size of the texts' pop is rasterised, buffers grow.
    scene.engine.runFrames(300);
    std::size_t before = bench::allocationCount();
    std::size_t particles = 0;
    int texts = 0;
    for (auto _ : state) {
        scene.engine.frame();
        particles += scene.liveParticles();
        texts += scene.visibleTexts();
    }
    auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::allocationCount() - before) / frames;
    state.counters["particles"] = static_cast<double>(particles) / frames;
    state.counters["floating_texts"] = static_cast<double>(texts) / frames;
    state.counters["shapes"] = static_cast<double>(renderer.drawList().shapes().size());
}
BENCHMARK(BM_EffectsFrameOffscreen720p)->Unit(benchmark::kMillisecond);

// Playing a burst of sparks and a damage number into pools that are already there.
void BM_PlayEffectAllocations(benchmark::State& state) {
    EffectsScene scene;
    scene.engine.frame();
    ParticleEmitter* emitter = scene.replayer->emitters.front();
    FloatingText* text = scene.replayer->texts.front();
    emitter->play();
    text->play();
    std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        emitter->clear();
        emitter->play({1.0f, 2.0f});
        text->play();
        benchmark::DoNotOptimize(emitter->liveParticles());
    }
    state.counters["allocs_per_play"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayEffectAllocations)->Unit(benchmark::kNanosecond);

}  // namespace
