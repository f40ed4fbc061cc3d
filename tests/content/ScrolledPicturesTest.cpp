// Pictures drawn from shapes (icons, mode posters) inside a scrolled view stay inside its
// viewport: every shape they paint carries the view's clip, so a card on the next page does
// not show beside the current one.
#include <gtest/gtest.h>

#include <functional>

#include "content/menu/ModePoster.h"
#include "content/screens/UiIcon.h"
#include "engine/ui/RectMask.h"
#include "tests/support/CaseName.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Vec2;

struct PictureCase {
    const char* name;
    std::function<void(engine::GameObject*)> add;
};

struct ScrolledPicture : ui_testing::UiFixture, ::testing::WithParamInterface<PictureCase> {};

TEST_P(ScrolledPicture, PaintsOnlyInsideTheViewport) {
    engine::GameObject* view = makeBox("view", {960, 540}, {1000, 300});
    view->addComponent<engine::RectMask>();
    // Half inside the view, half past its right edge.
    GetParam().add(makeBox("picture", {1000, 150}, {200, 200}, view));
    engine.frame();
    engine::DrawList list;
    list.width = 1920;
    list.height = 1080;
    canvasObject->getComponent<engine::Canvas>()->draw(list);
    ASSERT_FALSE(list.shapes().empty());
    for (const engine::ShapeItem& shape : list.shapes()) {
        EXPECT_TRUE(shape.clip.on);
        EXPECT_EQ(shape.clip.min, (Vec2{460, 390}));
        EXPECT_EQ(shape.clip.max, (Vec2{1460, 690}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ScrolledPicture,
    ::testing::Values(PictureCase{"Icon", [](engine::GameObject* o) { o->addComponent<UiIcon>()->kind = IconKind::Star; }},
                      PictureCase{"ModePoster",
                                  [](engine::GameObject* o) { o->addComponent<ModePoster>()->imageMode = "modes/Dojo"; }}),
    testing_support::CaseName{});

}  // namespace
