#pragma once
// A headless engine with input and the UI system, a canvas, and helpers that build widgets
// and drive the pointer and keys through whole frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/TestEngine.h"

namespace ui_testing {

struct UiFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiSystem ui{engine};
    engine::GameObject* canvasObject = makeCanvas(0);

    UiFixture() { input.setOutputSize(1920, 1080); }

    engine::GameObject* makeCanvas(int sortingOrder) {
        engine::GameObject* object = engine.createObject("Canvas");
        object->addComponent<engine::RectTransform>();
        object->addComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return object;
    }
    // A UI object at a fixed place: `center` and `size` in reference units from the top left.
    engine::GameObject* makeBox(const std::string& name, engine::Vec2 center, engine::Vec2 size,
                                engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine.createObject(name, parent ? parent : canvasObject);
        auto* rect = object->addComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        rect->pivot = {0.5f, 0.5f};
        rect->position = center;
        rect->size = size;
        return object;
    }
    // A button that counts its clicks in `clicks`.
    engine::Button* makeButton(const std::string& name, engine::Vec2 center, int& clicks,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject* object = makeBox(name, center, {200.0f, 120.0f}, parent);
        object->addComponent<engine::Image>();
        auto* button = object->addComponent<engine::Button>();
        button->onClick.addListener([&clicks] { ++clicks; });
        return button;
    }
    engine::GameObject* makePanel(const std::string& name, engine::Vec2 center, engine::Vec2 size) {
        engine::GameObject* object = makeBox(name, center, size);
        object->addComponent<engine::Image>();
        object->addComponent<engine::Panel>();
        return object;
    }

    // Each pointer step takes one frame; positions in output pixels.
    void down(engine::Vec2 at, engine::PointerId id = engine::kMousePointer) {
        input.pointerDown(id, at);
        engine.frame();
    }
    void move(engine::Vec2 at, engine::PointerId id = engine::kMousePointer) {
        input.pointerMove(id, at);
        engine.frame();
    }
    void up(engine::Vec2 at, engine::PointerId id = engine::kMousePointer) {
        input.pointerUp(id, at);
        engine.frame();
    }
    void tap(engine::Vec2 at) {
        down(at);
        up(at);
    }
    void key(const char* name) {
        input.pressKey(name);
        engine.frame();
    }
};

}  // namespace ui_testing
