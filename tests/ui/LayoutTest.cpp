// One layout on 4:3, 16:9 and 21:9 outputs: what is anchored to a corner keeps its margin from
// that corner, what is anchored to the centre stays centred, and the reference area always fits.
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/CaseName.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

// An output size and the scale it should give: the smaller of width / 1920 and height / 1080, so
// the whole reference area fits.
struct AspectCase {
    const char* name;
    Vec2 output;
    float pixelsPerUnit;
};

const AspectCase kAspects[] = {
    {"FourByThree", {1440, 1080}, 0.75f},
    {"SixteenByNine", {1920, 1080}, 1.0f},
    {"TwentyOneByNine", {2520, 1080}, 1.0f},
    {"SmallPhone", {1280, 960}, 1280.0f / 1920.0f},
    {"TallWindow", {800, 1200}, 800.0f / 1920.0f},
};

struct AspectLayout : ui_testing::UiFixture, ::testing::WithParamInterface<AspectCase> {
    // Checks with EXPECT because the ASSERT macros need a function that returns void. The empty
    // Rect lets the test go on to fail its comparisons without reading an empty optional.
    Rect pixelsOf(engine::GameObject* object) {
        std::optional<engine::UiFrame> frame = engine::Canvas::locate(*object, GetParam().output);
        EXPECT_TRUE(frame.has_value());
        return frame ? frame->pixels() : Rect{};
    }
};

// A hundredth of a pixel of room, since scales such as 1280 / 1920 have no exact float value.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_P(AspectLayout, CornersKeepTheirMarginsAndTheCentreStaysCentred) {
    const Vec2 out = GetParam().output;
    const float k = GetParam().pixelsPerUnit;

    auto* topLeft = makeBox("btnPause", {}, {});
    // The first argument is both the point of the parent and the box's own pivot; the offset leads
    // from one to the other, in reference units, with y pointing down.
    topLeft->getComponent<engine::RectTransform>()->place({0, 0}, {40, 40}, {120, 120});
    auto* topRight = makeBox("txtCoin", {}, {});
    topRight->getComponent<engine::RectTransform>()->place({1, 0}, {-40, 40}, {300, 80});
    auto* bottomCentre = makeBox("bar", {}, {});
    bottomCentre->getComponent<engine::RectTransform>()->place({0.5f, 1}, {0, -20}, {600, 60});
    auto* centre = makeBox("PausePanel", {}, {});
    centre->getComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {}, {1200, 800});
    auto* full = makeBox("Fade", {}, {});
    full->getComponent<engine::RectTransform>()->stretch();
    auto* inset = makeBox("frame", {}, {});
    inset->getComponent<engine::RectTransform>()->stretch(50);

    Rect tl = pixelsOf(topLeft);
    expectNear(tl.min, Vec2{40, 40} * k);
    expectNear(tl.size(), Vec2{120, 120} * k);

    Rect tr = pixelsOf(topRight);
    // The right edge is 40 units inside the output and the bottom edge 40 + 80 = 120 units down:
    // (1410, 90) at 1440 x 1080.
    expectNear(tr.max, Vec2{out.x - 40 * k, (40 + 80) * k});

    Rect bc = pixelsOf(bottomCentre);
    // The bar's lower edge is 20 units above the output's, and half its height of 60 is 30, so its
    // centre is 50 units up.
    expectNear(bc.center(), Vec2{out.x / 2, out.y - (20 + 30) * k});

    Rect c = pixelsOf(centre);
    expectNear(c.center(), out / 2);
    expectNear(c.size(), Vec2{1200, 800} * k);
    // The tall window is the tightest in width: 1200 x 800 / 1920 = 500 pixels of 800.
    EXPECT_GE(c.min.x, 0.0f) << "a centred 1200 x 800 panel fits every output";
    EXPECT_LE(c.max.y, out.y);

    Rect f = pixelsOf(full);
    expectNear(f.min, {0, 0});
    expectNear(f.max, out);

    Rect in = pixelsOf(inset);
    expectNear(in.min, Vec2{50, 50} * k);
    // A stretched box follows the output and not the reference area, so on wider or taller outputs
    // it grows while its margin stays at 50 units.
    expectNear(in.max, out - Vec2{50, 50} * k);
}

TEST_P(AspectLayout, ChildLaysOutInsideItsParentAndScalesAroundThePivot) {
    const float k = GetParam().pixelsPerUnit;
    auto* panel = makeBox("panel", {}, {});
    auto* panelRect = panel->getComponent<engine::RectTransform>();
    panelRect->place({0.5f, 0.5f}, {}, {1000, 600});
    auto* child = makeBox("btn", {}, {}, panel);
    child->getComponent<engine::RectTransform>()->place({1, 1}, {-20, -20}, {200, 100});

    Rect p = pixelsOf(panel);
    Rect c = pixelsOf(child);
    expectNear(c.max, p.max - Vec2{20, 20} * k);

    // The panel's pivot is its middle, so it shrinks around that point: at 1440 x 1080 from 750 x
    // 450 to 375 x 225 pixels.
    panelRect->scale = 0.5f;
    Rect half = pixelsOf(panel);
    expectNear(half.center(), p.center());
    expectNear(half.size(), p.size() * 0.5f);
    Rect smallChild = pixelsOf(child);
    expectNear(smallChild.size(), c.size() * 0.5f);
    // The margin between child and panel shrinks with the panel, from 20 units to 10.
    expectNear(smallChild.max, half.max - Vec2{10, 10} * k);
}

INSTANTIATE_TEST_SUITE_P(Canvas, AspectLayout, ::testing::ValuesIn(kAspects), testing_support::CaseName());

}  // namespace
