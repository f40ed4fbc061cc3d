// The on-screen stick's picture: a view next to a stick draws the stick's base and knob in
// screen space, and nothing when there is no stick to show or the stick is switched off.
#include <gtest/gtest.h>

#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/JoystickView.h"
#include "tests/render/RenderScene.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

struct ViewCase {
    const char* name;
    bool withStick;
    bool stickEnabled;
    std::size_t shapes;
};

struct JoystickViewDraws : ::testing::TestWithParam<ViewCase> {};

TEST_P(JoystickViewDraws, TheBaseAndKnobOfAnEnabledStickOnItsObject) {
    const ViewCase& c = GetParam();
    testing_support::RenderScene scene;
    GameObject* o = scene.engine.createObject("stick");
    OnScreenJoystick* stick = c.withStick ? o->addComponent<OnScreenJoystick>() : nullptr;
    if (stick) {
        stick->anchor = {0.25f, 0.5f};
        stick->radius = 0.2f;
        stick->setEnabled(c.stickEnabled);
    }
    auto* view = o->addComponent<JoystickView>();
    scene.engine.frame();

    std::vector<ShapeItem> drawn;
    for (const ShapeItem& s : scene.renderer.drawList().shapes()) {
        if (s.space == DrawSpace::Screen) drawn.push_back(s);
    }
    ASSERT_EQ(drawn.size(), c.shapes);
    if (drawn.empty()) return;
    // 320 x 180 output: centre (80, 90), base radius 36, the knob at rest in the middle.
    EXPECT_EQ(drawn[0].center, (Vec2{80, 90}));
    EXPECT_EQ(drawn[0].size, (Vec2{72, 72}));
    EXPECT_EQ(drawn[0].color, view->baseColor);
    EXPECT_EQ(drawn[1].center, (Vec2{80, 90}));
    EXPECT_EQ(drawn[1].color, view->knobColor);
    EXPECT_GT(drawn[1].sortingOrder, drawn[0].sortingOrder);
}

INSTANTIATE_TEST_SUITE_P(JoystickView, JoystickViewDraws,
                         ::testing::Values(ViewCase{"EnabledStick", true, true, 2},
                                           ViewCase{"DisabledStick", true, false, 0},
                                           ViewCase{"NoStick", false, false, 0}),
                         testing_support::CaseName{});

}  // namespace
