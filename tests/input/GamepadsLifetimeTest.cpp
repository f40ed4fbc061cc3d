#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/input/Gamepads.h"

using engine::Gamepads;

namespace {

// One virtual pad that SDL maps as a game controller; detached at the end.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Splitfall test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualPad() {
        if (index_ >= 0 && SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickDetachVirtual(index_);
    }
    int index() const { return index_; }

private:
    int index_ = -1;
};

// The window's shutdown order: the app quits SDL's controller subsystem while the session's
// gamepads still hold an open pad, and the gamepads close it afterwards.
TEST(GamepadsLifetime, AnOpenPadOutlivesTheAppsQuitOfTheControllerSubsystem) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    auto pad = std::make_unique<VirtualPad>();
    ASSERT_GE(pad->index(), 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(pad->index()));
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(pad->index());

    auto gamepads = std::make_unique<Gamepads>();
    gamepads->deviceAdded(pad->index());
    ASSERT_TRUE(gamepads->connected(0));
    SDL_GameController* handle = SDL_GameControllerFromInstanceID(id);
    ASSERT_NE(handle, nullptr);

    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);  // the app's own reference goes first
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "SDL freed the pad the gamepads still hold";
    EXPECT_TRUE(SDL_GameControllerGetAttached(handle));
    EXPECT_EQ(gamepads->rumble(0.5f, 10), 1);

    gamepads.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "the gamepads gave their reference back";
}

}  // namespace
