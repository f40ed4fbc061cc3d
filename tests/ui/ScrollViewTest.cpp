// Dragging a scroll view moves its content with the pointer; let go while moving it glides
// on and slows to a stop on real time, never past its ends. A drag that starts on a button
// inside does not click it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ClickByName.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Vec2;

// A 1000 x 300 viewport at (460, 390) with a 3000 wide row of content, scrolled sideways.
struct Scroll : ui_testing::UiFixture {
    // The fixture's canvas already exists when this runs, since base class members are built
    // first. The box is centred on its position, so it spans 960 - 500 = 460 to 1460 across and
    // 390 to 690 down.
    engine::GameObject* view = makeBox("scrLevels", {960, 540}, {1000, 300});
    engine::ScrollView* scroll = view->addComponent<engine::ScrollView>();
    engine::RectTransform* content = nullptr;
    std::vector<std::string> events;
    int clicks = 0;

    Scroll() {
        engine::GameObject* row = engine.createObject("content", view);
        content = row->addComponent<engine::RectTransform>();
        // Pinned to the view's left edge with the pivot on its own left side, so position.x is how
        // far the row has moved: 0 at the start, 1000 - 3000 = -2000 at the end.
        content->anchorMin = {0.0f, 0.0f};
        content->anchorMax = {0.0f, 1.0f};
        content->pivot = {0.0f, 0.5f};
        content->size = {3000.0f, 0.0f};
        scroll->content = content;
        scroll->horizontal = true;
        scroll->vertical = false;
        makeButton("btnLevel1", {150, 150}, clicks, row);
        scroll->onBeginDrag.addListener([this](Vec2) { events.push_back("begin"); });
        scroll->onDrag.addListener([this](Vec2) {
            // Runs of drag events collapse into one entry, so the expected list does not depend on
            // the number of frames.
            if (events.empty() || events.back() != "drag") events.push_back("drag");
        });
        scroll->onEndDrag.addListener([this](Vec2) { events.push_back("end"); });
    }
    // Drags left by `step` pixels a frame for `frames` frames, from the middle of the view;
    // `beforeRelease` is where the content was when the pointer let go.
    void swipe(float step, int frames, float* beforeRelease = nullptr) {
        Vec2 at{1200, 540};
        down(at);
        for (int i = 0; i < frames; ++i) {
            at.x -= step;
            move(at);
        }
        // Read before up(), whose own frame may already let the content glide on.
        if (beforeRelease) *beforeRelease = content->position.x;
        up(at);
    }
};

TEST_F(Scroll, ContentFollowsTheDragAndGlidesOnAfterRelease) {
    float atRelease = 0.0f;
    // Ten steps of 20 px put the content at -200. The pointer's speed is 20 * 60 = 1200 px a
    // second, and the check below asks for more than half of it.
    swipe(20.0f, 10, &atRelease);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "drag", "end"}));
    EXPECT_NEAR(atRelease, -200.0f, 0.01f) << "the content moved with the pointer";
    EXPECT_LT(scroll->velocity().x, -600.0f) << "20 px a frame at 60 frames a second";

    engine.time().setTimeScale(0.0f);  // glides on real time
    engine.runFrames(30);
    float later = content->position.x;
    EXPECT_LT(later, atRelease - 100.0f);
    engine.runFrames(600);
    // Compared with exactly 0: the glide has to end, not just shrink for ever.
    EXPECT_EQ(scroll->velocity().x, 0.0f) << "it comes to rest";
    float rest = content->position.x;
    engine.runFrames(10);
    EXPECT_FLOAT_EQ(content->position.x, rest);
}

TEST_F(Scroll, NeverScrollsPastTheEnds) {
    // Each swipe drags 600 px, so five ask for 3000 where the row has only 2000 to give.
    for (int i = 0; i < 5; ++i) swipe(60.0f, 10);
    engine.runFrames(600);
    EXPECT_FLOAT_EQ(content->position.x, -2000.0f) << "the last 1000 of the row fills the view";
    down({700, 540});
    // The pointer runs 3000 px to the right, off the view and off the 1920 px output, and the drag
    // holds. From -2000 that would reach +1000 without the stop at 0.
    for (int i = 1; i <= 30; ++i) move({700.0f + 100.0f * static_cast<float>(i), 540});
    up({3700, 540});
    engine.runFrames(600);
    EXPECT_FLOAT_EQ(content->position.x, 0.0f);
}

TEST_F(Scroll, DragStartedOnAButtonScrollsInsteadOfClicking) {
    // The middle of btnLevel1: the view's left edge at 460 plus 150 along the row.
    Vec2 on{460 + 150, 540};
    down(on);
    move(on + Vec2{-5, 0});  // under the threshold: still a press
    up(on + Vec2{-5, 0});
    EXPECT_EQ(clicks, 1);

    down(on);
    move(on + Vec2{-40, 0});
    up(on + Vec2{-40, 0});
    // Still the one click from the first press: 40 px made this one a drag, although it was let go
    // over the button.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.front(), "begin");
    EXPECT_LT(content->position.x, 0.0f);
}

TEST_F(Scroll, ContentOutsideTheViewIsNeitherDrawnNorHit) {
    int farClicks = 0;
    makeButton("btnLevel9", {1200, 150}, farClicks, &content->gameObject());  // at 1660, past the view's 1460
    engine.frame();
    // A tap by position and a click by name both have to refuse the button.
    tap({1660, 540});
    EXPECT_EQ(farClicks, 0);
    EXPECT_EQ(engine::clickByName(engine, "btnLevel9"), engine::ClickResult::NotClickable);

    engine::DrawList list;
    list.width = 1920;
    list.height = 1080;
    canvasObject->getComponent<engine::Canvas>()->draw(list);
    // Two button images, two shapes: the far button is in the list as well, and the clip to the
    // view is what cuts it off. Asserted first, since an empty list would let the loop pass
    // without checking anything.
    ASSERT_EQ(list.shapes().size(), 2u);
    for (const engine::ShapeItem& shape : list.shapes()) {
        EXPECT_TRUE(shape.clip.on);
        EXPECT_EQ(shape.clip.min, (Vec2{460, 390}));
        EXPECT_EQ(shape.clip.max, (Vec2{1460, 690}));
    }

    // Moves the button's middle from 1660 to 1160, inside the view.
    scroll->scrollBy({-500, 0});
    tap({1160, 540});
    EXPECT_EQ(farClicks, 1) << "scrolled into view it takes clicks";
}

TEST_F(Scroll, ASliderInsideKeepsItsDrag) {
    engine::GameObject* object = makeBox("sldVolume", {600, 150}, {400, 60}, &content->gameObject());
    auto* slider = object->addComponent<engine::Slider>();  // 860..1260 on the screen
    // A 200 px drag, well over the 40 px that scrolls in the button test. The slider takes it
    // instead: (1160 - 860) / 400 = 0.75.
    down({960, 540});
    move({1160, 540});
    up({1160, 540});
    EXPECT_FLOAT_EQ(content->position.x, 0.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_TRUE(events.empty());
}

TEST_F(Scroll, NormalizedPositionRunsFromStartToEnd) {
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 0}));
    // Scrolling on makes position.x fall while the normalized value rises, so the sign turns
    // between the two.
    scroll->scrollBy({-500, 0});
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.25f) << "500 of the 2000 the row can move";
    scroll->setNormalizedPosition({1, 0});
    EXPECT_FLOAT_EQ(content->position.x, -2000.0f);
    scroll->setNormalizedPosition({0.5f, 0});
    EXPECT_FLOAT_EQ(content->position.x, -1000.0f);
    scroll->setNormalizedPosition({3, 0});
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1.0f) << "past the end holds at the end";
}

TEST_F(Scroll, TheWheelScrollsTheViewUnderTheMouse) {
    move({200, 540});  // beside the view
    input.scrollWheel({0, -1});
    engine.frame();
    EXPECT_FLOAT_EQ(content->position.x, 0.0f);

    move({1000, 540});
    input.scrollWheel({0, -2});  // towards the player: on along a sideways row
    engine.frame();
    EXPECT_FLOAT_EQ(content->position.x, -2.0f * engine::ScrollView::kWheelStep);
    input.scrollWheel({0, 1});
    engine.frame();
    // One notch back from two leaves one step, reached within a single frame.
    EXPECT_FLOAT_EQ(content->position.x, -engine::ScrollView::kWheelStep);
}

TEST_F(Scroll, APointerThatRestsBeforeLettingGoThrowsNothing) {
    Vec2 at{1200, 540};
    down(at);
    // The drag covers 150 px, so there is speed to lose while the pointer rests.
    for (int i = 0; i < 5; ++i) move(at = at + Vec2{-30, 0});
    engine.runFrames(12);  // held still for 0.2 s
    up(at);
    // Taken after the release frame; a throw would show as movement over the next 30 frames.
    float rest = content->position.x;
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(content->position.x, rest);
}

}  // namespace
