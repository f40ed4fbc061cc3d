#pragma once
// A headless engine with an input system, a probe that reads the axes the way a game
// component does (in its per-frame call), and helpers to place and push on-screen sticks.
#include <gtest/gtest.h>

#include <map>
#include <vector>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenJoystick.h"
#include "tests/engine/TestEngine.h"

namespace input_testing {

inline const char* const kAxes[] = {"Horizontal", "Vertical", "Horizontal2", "Vertical2"};

// What a component saw in its last per-frame call.
struct InputProbe : engine::Component {
    std::map<std::string, float> axes;
    std::vector<bool> keyDownByFrame;  // for `watchedKey`
    std::string watchedKey = "space";
    void update() override {
        auto* input = engine().service<engine::InputSystem>();
        for (const char* axis : kAxes) axes[axis] = input->getAxis(axis);
        keyDownByFrame.push_back(input->getKeyDown(watchedKey));
    }
};

struct InputFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    engine::InputSystem input{engine};
    InputProbe* probe = engine.createObject("probe")->addComponent<InputProbe>();

    engine::OnScreenJoystick* addStick(engine::Vec2 anchor, std::string horizontal, std::string vertical,
                                       float radius = 0.1f) {
        auto* stick = engine.createObject("stick")->addComponent<engine::OnScreenJoystick>();
        stick->anchor = anchor;
        stick->radius = radius;
        stick->horizontalAxis = std::move(horizontal);
        stick->verticalAxis = std::move(vertical);
        // The fields are set after the stick registered, as a scene builder would do.
        return stick;
    }
    // Output pixels of a deflection (x right, y up, in base radii) on a stick.
    engine::Vec2 at(const engine::OnScreenJoystick& stick, engine::Vec2 deflection) const {
        engine::Vec2 size = input.outputSize();
        return stick.centerPixels(size) + engine::Vec2{deflection.x, -deflection.y} * stick.radiusPixels(size);
    }
    float seen(const char* axis) { return probe->axes[axis]; }
};

}  // namespace input_testing
