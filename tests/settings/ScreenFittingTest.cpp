// A background stretches over the main camera's view in the directions it fits; the
// joystick base follows the held primary pointer.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "settings/BackgroundAutoScale.h"
#include "settings/SettingCanvasByVorn.h"
#include "tests/support/CaseName.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Vec2;

// A true noneX or noneY takes that direction out of the fit; its expected scale is then 1, not the
// 3 that was set by hand.
struct FitCase {
    const char* name;
    bool noneX;
    bool noneY;
    Vec2 expectedScale;
};

// GoogleTest finds this function by its name and parameter type and uses it to print a row, which
// would otherwise appear as raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

// A 1920 x 1080 screen and a camera showing 5 units above and below: the view is 17.78 x 10.
struct Background : ::testing::TestWithParam<FitCase> {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::Camera* camera = nullptr;

    Background() {
        input.setOutputSize(1920, 1080);
        engine::GameObject* o = engine.createObject("Main Camera");
        o->setTag("MainCamera");
        camera = o->addComponent<engine::Camera>();
        camera->setOrthographicSize(5.0f);
    }
    // A 4 x 2 sprite, scaled by hand before it fits.
    engine::GameObject* sprite(bool noneX, bool noneY, bool update = false) {
        engine.beginConstruction();
        engine::GameObject* o = engine.createObject("Background");
        o->transform().setLocalScale({3.0f, 3.0f});
        o->addComponent<engine::SpriteRenderer>()->setSize({4.0f, 2.0f});
        auto* fit = o->addComponent<BackgroundAutoScale>();
        // The flags are set before construction ends, because the fit is already expected to be in
        // place when endConstruction() returns: the parameterised test reads the scale without
        // running a frame.
        fit->noneX = noneX;
        fit->noneY = noneY;
        fit->_update = update;
        engine.endConstruction();
        return o;
    }
};

TEST_P(Background, CoversTheViewInTheFittedDirections) {
    const FitCase& row = GetParam();
    engine::GameObject* o = sprite(row.noneX, row.noneY);
    EXPECT_NEAR(o->transform().localScale().x, row.expectedScale.x, 1e-4f);
    EXPECT_NEAR(o->transform().localScale().y, row.expectedScale.y, 1e-4f);
}

// The view is 2 x 5 = 10 units high and 10 x 1920 / 1080 = 17.78 wide. Over the 4 x 2 sprite that
// gives a scale of 4.44 across and 5 down.
INSTANTIATE_TEST_SUITE_P(BackgroundAutoScale, Background,
                         ::testing::Values(FitCase{"Both", false, false, {1920.0f * 10.0f / 1080.0f / 4.0f, 5.0f}},
                                           FitCase{"HeightOnly", true, false, {1.0f, 5.0f}},
                                           FitCase{"WidthOnly", false, true, {1920.0f * 10.0f / 1080.0f / 4.0f, 1.0f}},
                                           FitCase{"Neither", true, true, {1.0f, 1.0f}}),
                         testing_support::CaseName{});

TEST_F(Background, RefitsEveryFrameWhileUpdating) {
    engine::GameObject* kept = sprite(false, false, true);
    engine::GameObject* once = sprite(false, false, false);
    engine.frame();
    camera->setOrthographicSize(10.0f);
    engine.frame();
    // An orthographic size of 10 makes the view 20 high, and 20 / 2 is a scale of 10. The sprite
    // that does not update still has 20 / 4 = 5 from the old view.
    EXPECT_NEAR(kept->transform().localScale().y, 10.0f, 1e-4f);
    EXPECT_NEAR(once->transform().localScale().y, 5.0f, 1e-4f);
    engine.runFrames(3);  // the second fit, 0.05 s after its start
    EXPECT_NEAR(once->transform().localScale().y, 10.0f, 1e-4f);
}

// Without a sprite there is no size to divide by, so the scale stays at 3 instead of being reset
// to 1 as in the "Neither" row.
TEST_F(Background, WithoutASpriteNothingChanges) {
    engine::GameObject* o = engine.createObject("Plain");
    o->transform().setLocalScale({3.0f, 3.0f});
    o->addComponent<BackgroundAutoScale>();
    engine.runFrames(5);
    EXPECT_EQ(o->transform().localScale(), (Vec2{3.0f, 3.0f}));
}

struct FollowingStick : ui_testing::UiFixture {
    // The fixture base is built before these members, so the canvas and makeBox() are ready when
    // the initialisers run.
    engine::RectTransform* base = makeBox("JoystickMain", {300, 800}, {240, 240})->getComponent<engine::RectTransform>();
    SettingCanvasByVorn* follow = canvasObject->addComponent<SettingCanvasByVorn>();
    FollowingStick() { follow->JoystickMain = base; }
};

TEST_F(FollowingStick, TheBaseFollowsTheHeldPointerOnly) {
    down({500, 700});
    EXPECT_EQ(base->position, (Vec2{500, 700}));
    move({520, 690});
    EXPECT_EQ(base->position, (Vec2{520, 690}));
    down({1500, 300}, 7);  // a second finger is not the primary pointer
    EXPECT_EQ(base->position, (Vec2{520, 690}));
    // Lifted where it was last held, so the expected place stays the same up to the final move,
    // which comes with both pointers up.
    up({520, 690});
    up({1500, 300}, 7);
    move({900, 900});
    EXPECT_EQ(base->position, (Vec2{520, 690})) << "a pointer not held moves nothing";
}

}  // namespace
