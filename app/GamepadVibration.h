#pragma once
// The desktop's vibrator: a short rumble of every connected gamepad.
#include "engine/input/Gamepads.h"
#include "engine/platform/DeviceVibration.h"

class GamepadVibration : public engine::DeviceVibration {
public:
    explicit GamepadVibration(engine::Gamepads& pads) : pads_(pads) {}
    static constexpr float kStrength = 0.6f;
    static constexpr std::uint32_t kMilliseconds = 150;
    void vibrate() override { pads_.rumble(kStrength, kMilliseconds); }

private:
    engine::Gamepads& pads_;
};
