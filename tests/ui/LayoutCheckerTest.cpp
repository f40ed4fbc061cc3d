// The layout checker on small made-up screens: each rule fires on the widget that breaks it,
// names it, and keeps quiet about what meets the style; and panels marked to grow do so with
// the interface scale only as far as the safe area lets them, hits following the drawing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiRaycast.h"
#include "tests/ui/LayoutChecker.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Vec2;

struct Screen {
    const char* name;
    std::function<void(ui_testing::UiFixture&)> build;
    const char* expected;  // a part of the one problem; empty: none
};

engine::GameObject* target(ui_testing::UiFixture& f, const char* name, Vec2 center, Vec2 size) {
    engine::GameObject* o = f.makeBox(name, center, size);
    o->addComponent<engine::Image>();
    o->addComponent<engine::Button>();
    return o;
}

engine::Text* text(ui_testing::UiFixture& f, const char* name, Vec2 center, Vec2 box, float size, const char* line) {
    auto* t = f.makeBox(name, center, box)->addComponent<engine::Text>();
    t->size = size;
    t->setText(line);
    return t;
}

const Screen kScreens[] = {
    {"StyleMet",
     [](auto& f) {
         target(f, "btnA", {600.0f, 540.0f}, {200.0f, 120.0f});
         target(f, "btnB", {824.0f, 540.0f}, {200.0f, 120.0f});
         text(f, "txtA", {960.0f, 300.0f}, {600.0f, 64.0f}, 32.0f, "Fight");
     },
     ""},
    {"SmallText", [](auto& f) { text(f, "txtSmall", {960.0f, 300.0f}, {600.0f, 64.0f}, 18.0f, "Time"); },
     "Canvas/txtSmall: text \"Time\" drawn 18 units tall, below 24"},
    {"ShrunkBelowTheSmallest",
     [](auto& f) {
         auto* t = text(f, "txtLong", {960.0f, 300.0f}, {200.0f, 64.0f}, 32.0f, "A caption far too long for it");
         t->minSize = 24.0f;
     },
     "Canvas/txtLong: text \"A caption far too long for it\" clipped"},
    {"SmallTarget", [](auto& f) { target(f, "btnSmall", {960.0f, 540.0f}, {300.0f, 96.0f}); },
     "Canvas/btnSmall: target 300 x 96 units, below 120"},
    {"TargetsTooClose",
     [](auto& f) {
         target(f, "btnA", {600.0f, 540.0f}, {200.0f, 120.0f});
         target(f, "btnB", {808.0f, 540.0f}, {200.0f, 120.0f});
     },
     "Canvas/btnA: target 8 units from the target Canvas/btnB, below 24"},
    {"InTheSafeMargin", [](auto& f) { target(f, "btnCorner", {90.0f, 90.0f}, {120.0f, 120.0f}); },
     "Canvas/btnCorner: inside the safe margin"},
    {"Overlapping",
     [](auto& f) {
         target(f, "btnA", {600.0f, 540.0f}, {200.0f, 120.0f});
         f.makeBox("Badge", {700.0f, 480.0f}, {80.0f, 80.0f})->template addComponent<engine::Image>();
     },
     "Canvas/btnA: overlaps Canvas/Badge"},
    {"MarkedToStack",
     [](auto& f) {
         target(f, "btnA", {600.0f, 540.0f}, {200.0f, 120.0f});
         engine::GameObject* badge = f.makeBox("Badge", {700.0f, 480.0f}, {80.0f, 80.0f});
         badge->addComponent<engine::Image>();
         badge->getComponent<engine::RectTransform>()->stacks = true;
     },
     ""},
    {"UnderACover",
     [](auto& f) {
         target(f, "btnUnder", {600.0f, 540.0f}, {200.0f, 120.0f});
         engine::GameObject* cover = f.makeBox("Cover", {960.0f, 540.0f}, {1920.0f, 1080.0f});
         cover->addComponent<engine::Image>();
         target(f, "btnOver", {600.0f, 540.0f}, {200.0f, 120.0f});
     },
     ""},
};

class LayoutChecker : public ui_testing::UiFixture, public ::testing::WithParamInterface<Screen> {};

TEST_P(LayoutChecker, NamesTheWidgetAndTheRuleItBreaks) {
    GetParam().build(*this);
    engine.frame();
    std::vector<std::string> problems = testing_support::layoutProblems(engine, {1920.0f, 1080.0f});
    std::string all;
    for (const std::string& p : problems) all += "\n  " + p;
    if (std::string(GetParam().expected).empty()) {
        EXPECT_TRUE(problems.empty()) << all;
        return;
    }
    ASSERT_EQ(problems.size(), 1u) << all;
    EXPECT_NE(problems[0].find(GetParam().expected), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutChecker, ::testing::ValuesIn(kScreens),
                         [](const auto& row) { return std::string(row.param.name); });

using InterfaceScale = ui_testing::UiFixture;

// A card grows by the scale around its centre, but only until an edge meets the safe area;
// presses land where it is drawn.
TEST_F(InterfaceScale, GrowsMarkedCardsWithinTheSafeArea) {
    engine::GameObject* small = makeBox("Small", {960.0f, 540.0f}, {400.0f, 300.0f});
    small->getComponent<engine::RectTransform>()->growsWithInterface = true;
    int clicks = 0;
    makeButton("btnInside", {100.0f, 75.0f}, clicks, small);
    engine::GameObject* tall = makeBox("Tall", {960.0f, 540.0f}, {600.0f, 900.0f});
    tall->getComponent<engine::RectTransform>()->growsWithInterface = true;
    engine::GameObject* plain = makeBox("Plain", {960.0f, 540.0f}, {400.0f, 300.0f});
    Vec2 output{1920.0f, 1080.0f};
    auto width = [&](engine::GameObject* o) { return engine::Canvas::locate(*o, output)->pixels().size().x; };

    ui.setInterfaceScale(1.5f);
    EXPECT_FLOAT_EQ(width(small), 600.0f);
    EXPECT_FLOAT_EQ(width(plain), 400.0f) << "only marked rectangles grow";
    // 900 tall in 1080 less two margins of 43.2: room for 993.6, so it grows by 1.104 only.
    EXPECT_NEAR(width(tall), 600.0f * (1080.0f - 2.0f * 43.2f) / 900.0f, 0.01f);
    // The button's children grow once, with their card, not again.
    engine::GameObject* inside = engine.find("btnInside");
    EXPECT_FLOAT_EQ(width(inside), 300.0f);
    std::optional<engine::UiTarget> hit = engine::uiRaycast(engine, engine::Canvas::locate(*inside, output)->pixels().center(), output);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, inside);

    ui.setInterfaceScale(3.0f);
    EXPECT_FLOAT_EQ(ui.interfaceScale(), 2.0f) << "the scale is kept to what panels can take";
    ui.setInterfaceScale(1.0f);
    EXPECT_FLOAT_EQ(width(small), 400.0f);
}

}  // namespace
