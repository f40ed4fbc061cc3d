#include <gtest/gtest.h>

#include <cmath>

#include "tests/input/InputFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using input_testing::InputFixture;

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    return e;
}

SDL_Event fingerDown(SDL_FingerID id, Vec2 pixels, Vec2 output) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = pixels.x / output.x;
    e.tfinger.y = pixels.y / output.y;
    return e;
}

// A stick placed the way a layout places it (its anchor the fraction of the output at a
// frame's centre), pressed on that centre. The output sizes and centres are ones whose
// fraction does not multiply back to the same pixel.
struct RestCase {
    const char* name;
    Vec2 output;
    Vec2 centre;  // pixels
    bool finger;  // a touch (screen fractions) rather than the mouse (pixels)
};

void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class StickAtRest : public InputFixture, public ::testing::WithParamInterface<RestCase> {};

void expectExactZero(float value, const char* what) {
    EXPECT_EQ(value, 0.0f) << what;
    EXPECT_FALSE(std::signbit(value)) << what << " is -0";
}

TEST_P(StickAtRest, HeldOnItsCentreReadsExactlyZeroAndLeavesTheAxesToTheKeys) {
    const RestCase& c = GetParam();
    input.setOutputSize(static_cast<int>(c.output.x), static_cast<int>(c.output.y));
    input.setWindowSize(static_cast<int>(c.output.x), static_cast<int>(c.output.y));
    OnScreenJoystick* stick = addStick({c.centre.x / c.output.x, c.centre.y / c.output.y}, "Horizontal", "Vertical");
    if (c.finger) {
        input.handleEvent(fingerDown(4, c.centre, c.output));
    } else {
        input.pointerDown(4, c.centre);
    }
    engine.frame();
    ASSERT_TRUE(stick->held());
    expectExactZero(stick->value().x, "stick x");
    expectExactZero(stick->value().y, "stick y");
    expectExactZero(seen("Horizontal"), "Horizontal");
    expectExactZero(seen("Vertical"), "Vertical");

    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
    engine.frame();
    EXPECT_EQ(seen("Horizontal"), 1.0f);
    input.handleEvent(keyEvent(SDL_KEYUP, SDL_SCANCODE_RIGHT));
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_DOWN));
    engine.frame();
    EXPECT_EQ(seen("Vertical"), -1.0f);
    expectExactZero(seen("Horizontal"), "Horizontal after the key");
    input.handleEvent(keyEvent(SDL_KEYUP, SDL_SCANCODE_DOWN));
    engine.frame();
    expectExactZero(seen("Horizontal"), "Horizontal with every key up");
    expectExactZero(seen("Vertical"), "Vertical with every key up");

    // Pushed off the centre it steers; let go it rests at exactly zero.
    input.pointerMove(4, c.centre + Vec2{2.0f * stick->radiusPixels(c.output), 0.0f});  // clamped to the edge
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), 1.0f);
    input.pointerUp(4, c.centre);
    engine.frame();
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->value(), Vec2{});
    expectExactZero(seen("Horizontal"), "Horizontal released");
    expectExactZero(seen("Vertical"), "Vertical released");
}

INSTANTIATE_TEST_SUITE_P(Table, StickAtRest,
                         ::testing::Values(RestCase{"mouse_720p", {1280, 720}, {192, 92}, false},
                                           RestCase{"mouse_phone", {2340, 1080}, {293, 115}, false},
                                           RestCase{"finger_720p", {1280, 720}, {160, 90.5f}, true},
                                           RestCase{"finger_phone", {2340, 1080}, {294, 112}, true}),
                         testing_support::CaseName{});

// Sub-pixel offsets are rest, but a pointer a pixel off the centre still steers.
TEST_F(InputFixture, AStickAPixelOffItsCentreSteers) {
    input.setOutputSize(1280, 720);
    OnScreenJoystick* stick = addStick({0.5f, 0.5f}, "Horizontal", "Vertical");  // radius 72
    input.pointerDown(1, stick->centerPixels({1280, 720}) + Vec2{1.0f, -1.0f});
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), 1.0f / 72.0f);
    EXPECT_FLOAT_EQ(seen("Vertical"), 1.0f / 72.0f);
}

}  // namespace
