#pragma once
// A tiny headless scene drawn offscreen at 320x180: a main camera at the origin showing five
// units above and below (18 pixels per unit), and helpers to add sprites and read pixels.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/TestEngine.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Rgba8& p) {
    return os << "rgba(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}
}  // namespace engine

namespace testing_support {

constexpr engine::OutputSize kSmallOutput{320, 180};
constexpr engine::Rgba8 kBackground{20, 40, 60, 255};
constexpr engine::Rgba8 kRed{255, 0, 0, 255};
constexpr engine::Rgba8 kBlue{0, 0, 255, 255};
constexpr engine::Rgba8 kGreen{0, 255, 0, 255};

inline engine::Color toColor(engine::Rgba8 p) { return engine::Color::rgba8(p.r, p.g, p.b, p.a); }

struct RenderScene {
    QuietLog quiet;
    engine::Engine engine;
    engine::OffscreenBackend backend;
    engine::Renderer renderer{engine, backend};
    engine::Camera* camera = nullptr;

    explicit RenderScene(engine::PainterOptions options = {}) : backend(kSmallOutput, std::move(options)) {
        engine::GameObject* o = engine.createObject("Main Camera");
        o->setTag("MainCamera");
        camera = o->addComponent<engine::Camera>();
        camera->setBackgroundColor(toColor(kBackground));
        engine.addDrawHook([this] { renderer.drawFrame(); });
    }

    engine::SpriteRenderer* sprite(const char* name, engine::Vec2 position, engine::Vec2 size, engine::Rgba8 color,
                                   engine::ShapeKind shape = engine::ShapeKind::Box) {
        engine::GameObject* o = engine.createObject(name);
        o->transform().setPosition(position);
        auto* s = o->addComponent<engine::SpriteRenderer>();
        s->setSize(size);
        s->setColor(toColor(color));
        s->setShape(shape);
        return s;
    }

    // The pixel a world point lands on, through the scene's camera.
    engine::Rgba8 at(engine::Vec2 world) const {
        engine::Vec2 p = camera->worldToScreen(world, kSmallOutput);
        return backend.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

}  // namespace testing_support
