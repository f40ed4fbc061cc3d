#include <gtest/gtest.h>

#include "engine/ui/JoystickView.h"
#include "tests/input/InputFixture.h"

using namespace engine;
using input_testing::InputFixture;

namespace {

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, Vec2 pixels, Vec2 output) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = pixels.x / output.x;
    e.tfinger.y = pixels.y / output.y;
    return e;
}

// The window reports mouse points at half the output's pixels, as on a high-density screen.
TEST_F(InputFixture, MouseDragMovesTheStickAndReleaseRestsItInTheSameFrame) {
    input.setOutputSize(1280, 720);
    input.setWindowSize(640, 360);
    OnScreenJoystick* stick = addStick({0.25f, 0.5f}, "Horizontal", "Vertical");  // centre (320, 360), radius 72

    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 160, 180));
    engine.frame();
    EXPECT_TRUE(stick->held());
    EXPECT_EQ(stick->value(), Vec2{});

    input.handleEvent(mouseMotion(160 + 72, 180));  // two radii right: clamped to the edge
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(seen("Vertical"), 0.0f);
    DrawList list;
    stick->gameObject().addComponent<JoystickView>()->draw(list);
    ASSERT_EQ(list.shapes().size(), 2u);
    EXPECT_EQ(list.shapes()[0].center, (Vec2{320, 360}));
    EXPECT_EQ(list.shapes()[1].center, (Vec2{392, 360}));

    input.handleEvent(mouseMotion(160, 180 - 18));  // half a radius up
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(seen("Vertical"), 0.5f);

    input.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 160, 162));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Vertical"), 0.0f);
    EXPECT_FALSE(stick->held());

    // A press beside the stick that then drags across it moves nothing.
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 160 + 40, 180));
    input.handleEvent(mouseMotion(160 + 10, 180));
    engine.frame();
    EXPECT_FALSE(stick->held());
    EXPECT_FLOAT_EQ(seen("Horizontal"), 0.0f);
}

TEST_F(InputFixture, TwoFingersDriveTwoSticksEachFollowingItsOwnFinger) {
    const Vec2 output{1000, 500};
    input.setOutputSize(1000, 500);
    OnScreenJoystick* left = addStick({0.2f, 0.6f}, "Horizontal", "Vertical", 0.2f);     // centre (200, 300), radius 100
    OnScreenJoystick* right = addStick({0.8f, 0.6f}, "Horizontal2", "Vertical2", 0.2f);  // centre (800, 300)

    input.handleEvent(finger(SDL_FINGERDOWN, 7, {200, 300}, output));
    input.handleEvent(finger(SDL_FINGERMOTION, 7, {200, 250}, output));
    input.handleEvent(finger(SDL_FINGERDOWN, 9, {800, 300}, output));
    input.handleEvent(finger(SDL_FINGERMOTION, 9, {700, 300}, output));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(seen("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(seen("Horizontal2"), -1.0f);
    EXPECT_FLOAT_EQ(seen("Vertical2"), 0.0f);

    // A third finger on a held stick does not take it; the right stick's finger may roam
    // over the left stick without moving it.
    input.handleEvent(finger(SDL_FINGERDOWN, 11, {150, 300}, output));
    input.handleEvent(finger(SDL_FINGERMOTION, 9, {250, 300}, output));
    engine.frame();
    EXPECT_EQ(left->value(), (Vec2{0.0f, 0.5f}));
    EXPECT_EQ(right->value(), (Vec2{-1.0f, 0.0f}));

    input.handleEvent(finger(SDL_FINGERUP, 7, {200, 250}, output));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(seen("Horizontal2"), -1.0f);
    EXPECT_FALSE(left->held());
}

// Where two sticks overlap, a press goes to the first free one, never to both.
TEST_F(InputFixture, OverlappingSticksTakeOnePointerEach) {
    OnScreenJoystick* first = addStick({0.5f, 0.5f}, "Horizontal", "");
    OnScreenJoystick* second = addStick({0.52f, 0.5f}, "Horizontal2", "");
    Vec2 overlap = at(*first, {0.1f, 0.0f});
    input.pointerDown(1, overlap);
    engine.frame();
    EXPECT_TRUE(first->held());
    EXPECT_FALSE(second->held());
    input.pointerDown(2, overlap);
    engine.frame();
    EXPECT_TRUE(second->held());
}

}  // namespace
