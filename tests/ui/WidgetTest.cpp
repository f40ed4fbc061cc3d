// Toggles flip on a click and show their checkmark; sliders follow the pointer along them
// and move their fill and handle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ClickByName.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Vec2;
using Widgets = ui_testing::UiFixture;

TEST_F(Widgets, ToggleFlipsOnClickAndShowsItsCheckmark) {
    engine::GameObject* object = makeBox("tglSound", {500, 500}, {120, 120});
    auto* toggle = object->addComponent<engine::Toggle>();
    // Child positions count from the parent's top left, so {60, 60} is the middle of the 120 unit
    // toggle.
    engine::GameObject* mark = makeBox("mark", {60, 60}, {60, 60}, object);
    toggle->checkmark = mark;
    std::vector<bool> heard;
    toggle->onValueChanged.addListener([&heard](bool on) { heard.push_back(on); });
    // The mark was created active; the toggle, off by default, has hidden it by the end of this
    // frame.
    engine.frame();
    EXPECT_FALSE(mark->activeSelf());

    tap({500, 500});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(engine::clickByName(engine, "tglSound"), engine::ClickResult::Clicked);
    EXPECT_FALSE(toggle->isOn());
    // The second argument turns the notification off; the value and the checkmark still change.
    toggle->setIsOn(true, false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "a quiet set is not heard";
    EXPECT_TRUE(mark->activeSelf());
}

TEST_F(Widgets, SliderFollowsThePointerWithinItsRange) {
    engine::GameObject* object = makeBox("sldMusic", {960, 540}, {800, 60});  // 560..1360
    auto* slider = object->addComponent<engine::Slider>();
    slider->minValue = 0.0f;
    slider->maxValue = 10.0f;
    slider->wholeNumbers = true;
    engine::GameObject* fill = makeBox("fill", {}, {}, object);
    auto* fillRect = fill->getComponent<engine::RectTransform>();
    fillRect->stretch();
    slider->fill = fillRect;
    std::vector<float> heard;
    slider->onValueChanged.addListener([&heard](float v) { heard.push_back(v); });

    down({760, 540});
    EXPECT_FLOAT_EQ(slider->value(), 3.0f) << "200 of 800 is 2.5, rounded";
    // (1200 - 560) / 800 * 10 = 8. The pointer also moves down 20 px, but only its place along the
    // slider counts.
    move({1200, 560});
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
    move({2000, 540});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f) << "past the end holds at the end";
    up({2000, 540});
    // The fill is stretched over the slider and its right anchor follows the value: 10 of 10 gives
    // 1.
    EXPECT_FLOAT_EQ(fillRect->anchorMax.x, 1.0f);
    // Releasing at the same spot adds no further event.
    EXPECT_EQ(heard, (std::vector<float>{3.0f, 8.0f, 10.0f}));

    slider->interactable = false;
    // This spot is the slider's left end and would set 0 if the slider still took input.
    tap({560, 540});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

TEST_F(Widgets, ReportsListVisiblePanelsAndTexts) {
    engine::GameObject* pause = makePanel("PausePanel", {960, 540}, {1200, 800});
    makePanel("EndGamePanel", {960, 540}, {1200, 800})->setActive(false);
    makeBox("txtTime", {960, 60}, {300, 80})->addComponent<engine::Text>()->setText("0:42");
    makeBox("txtTitle", {600, 100}, {300, 80}, pause)->addComponent<engine::Text>()->setText("PAUSED");
    // No text is set here, so the report leaves it out.
    makeBox("txtEmpty", {600, 200}, {300, 80}, pause)->addComponent<engine::Text>();

    EXPECT_EQ(engine::visiblePanels(engine), (std::vector<std::string>{"PausePanel"}));
    using Shown = std::vector<std::pair<std::string, std::string>>;
    // txtTime comes first although PausePanel, which holds txtTitle, was made before it: the list
    // does not follow the tree depth first.
    EXPECT_EQ(engine::visibleTexts(engine), (Shown{{"txtTime", "0:42"}, {"txtTitle", "PAUSED"}}));
    // txtTitle stays active itself; it drops out because its parent is hidden.
    pause->setActive(false);
    EXPECT_TRUE(engine::visiblePanels(engine).empty());
    EXPECT_EQ(engine::visibleTexts(engine), (Shown{{"txtTime", "0:42"}}));
}

}  // namespace
