// The world behind the menu panels: the arena's two halves meeting at the split line y = 0,
// seen by the main camera that the panel switches sweep gently to either side.
#include <string>

#include "content/menu/MenuPanels.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/EffectFadeCamera.h"

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Color kUpper = Color::rgba8(0x2B, 0x25, 0x47);
constexpr Color kLower = Color::rgba8(0x1F, 0x33, 0x3A);
constexpr float kCameraZ = -10.0f;
constexpr float kWide = 80.0f;   // wider than any screen at the menu's zoom, sweeps included
constexpr float kDeep = 20.0f;
// A sweep moves 0.6 units at 0.04 a frame, about a quarter second: within the panel fade.
constexpr float kSweep = 0.6f;
constexpr float kSweepStep = 0.04f;

void shape(engine::Engine& engine, std::string name, Vec2 at, Vec2 size, Color color, int order) {
    engine::GameObject* o = engine.createObject(std::move(name));
    o->transform().setPosition({at.x, at.y, 0.0f});
    auto* sprite = o->addComponent<engine::SpriteRenderer>();
    sprite->setShape(engine::ShapeKind::Box);
    sprite->setSize(size);
    sprite->setColor(color);
    sprite->setSortingOrder(order);
}

}  // namespace

void buildMenuBackdrop(engine::Engine& engine) {
    engine::GameObject* eye = engine.createObject("Main Camera");
    eye->setTag("MainCamera");
    eye->transform().setPosition({0.0f, 0.0f, kCameraZ});
    eye->addComponent<engine::Camera>()->setBackgroundColor(screens::colors::kGround);
    auto* sweep = eye->addComponent<EffectFadeCamera>();
    sweep->From = {0.0f, 0.0f, kCameraZ};
    sweep->To = {Vec3{kSweep, 0.0f, kCameraZ}, Vec3{-kSweep, 0.0f, kCameraZ}};
    sweep->duration = kSweepStep;

    shape(engine, "UpperHalf", {0.0f, kDeep * 0.5f}, {kWide, kDeep}, kUpper, 0);
    shape(engine, "LowerHalf", {0.0f, -kDeep * 0.5f}, {kWide, kDeep}, kLower, 0);
    shape(engine, "SplitLine", {0.0f, 0.0f}, {kWide, 0.05f}, screens::colors::kHighlight, 1);
    // Faint lane marks on the floor, so a sweep reads as movement.
    for (int i = -12; i <= 12; ++i) {
        shape(engine, "Mark" + std::to_string(i + 12), {i * 2.0f, -0.4f}, {0.5f, 0.05f},
              Color::rgba8(0xF2, 0xD1, 0x6B, 60), 1);
    }
}
