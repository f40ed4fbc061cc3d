/*
 * Checks that a press reads as down for a single frame, whether it is scripted through `pressKey`
 * or arrives as an SDL event. The probe appends one entry per frame to `keyDownByFrame`, so each
 * test compares the whole history, one value for each frame run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/input/InputFixture.h"

using namespace engine;
using input_testing::InputFixture;

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.repeat = repeat;
    return e;
}

TEST_F(InputFixture, ScriptedPressIsDownForExactlyTheNextFrame) {
    engine.frame();
    input.pressKey("Space");  // between frames, as the runner and the window loop feed
    engine.runFrames(3);
    EXPECT_EQ(probe->keyDownByFrame, (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(input.getKeyDown("space"));
}

TEST_F(InputFixture, LiveKeyIsDownOnceAndAutoRepeatDoesNotPressAgain) {
    probe->watchedKey = "F";
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_f));
    engine.frame();
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_f, 1));
    engine.frame();
    input.handleEvent(keyEvent(SDL_KEYUP, SDLK_f));
    // Release and press both fall between two frames, yet this must count as a new press, the
    // second true in the history.
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_f));
    engine.frame();
    engine.frame();
    EXPECT_EQ(probe->keyDownByFrame, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
