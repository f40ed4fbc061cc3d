#pragma once
// The device's vibrator, reached as an engine service (engine.service<DeviceVibration>()):
// the desktop rumbles its gamepads, a phone would buzz through its device bridge. No service
// attached means the device cannot vibrate and a request does nothing.
namespace engine {

class DeviceVibration {
public:
    virtual ~DeviceVibration() = default;
    // One short buzz.
    virtual void vibrate() = 0;
};

}  // namespace engine
