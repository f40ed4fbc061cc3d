// What a canvas puts in the frame's draw list: screen-space items where the layout says, in
// hierarchy order above the on-screen sticks, with the pressed, disabled and focused looks,
// and texts that shrink to fit their boxes.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::DrawList;
using engine::Vec2;

struct CanvasDraw : ui_testing::UiFixture {
    // Each call fills a new list from the current state of the canvases, so a test changes
    // something and draws again to see the effect. The default output is the reference size, where
    // one layout unit is one pixel.
    DrawList draw(int width = 1920, int height = 1080) {
        DrawList list;
        list.width = width;
        list.height = height;
        for (engine::Canvas* canvas : engine::Canvas::inDrawingOrder(engine)) canvas->draw(list);
        return list;
    }
};

TEST_F(CanvasDraw, ItemsLandWhereTheLayoutSaysScaledToTheOutput) {
    auto* box = makeBox("panel", {}, {});
    box->getComponent<engine::RectTransform>()->place({0, 0}, {40, 40}, {400, 200});
    auto* image = box->addComponent<engine::Image>();
    image->cornerRadius = 28.0f;
    DrawList list = draw(960, 540);  // half the reference size
    ASSERT_EQ(list.shapes().size(), 1u);
    const engine::ShapeItem& shape = list.shapes()[0];
    EXPECT_EQ(shape.space, engine::DrawSpace::Screen);
    EXPECT_EQ(shape.kind, engine::ShapeKind::RoundedBox);
    // At scale 0.5 the offset (40, 40) becomes (20, 20) and the size 400 x 200 becomes 200 x 100,
    // so the centre is (20 + 100, 20 + 50) = (120, 70). The corner radius scales along, from 28 to
    // 14.
    EXPECT_EQ(shape.center, (Vec2{120, 70}));
    EXPECT_EQ(shape.size, (Vec2{200, 100}));
    EXPECT_FLOAT_EQ(shape.cornerRadius, 14.0f);
}

TEST_F(CanvasDraw, LaterChildrenAndHigherCanvasesDrawAbove) {
    auto* low = makeBox("low", {500, 500}, {100, 100});
    low->addComponent<engine::Image>();
    auto* label = makeBox("label", {500, 500}, {100, 100}, low);
    label->addComponent<engine::Text>()->setText("Go");
    auto* high = makeBox("high", {500, 500}, {100, 100});
    high->addComponent<engine::Image>();
    engine::GameObject* top = makeCanvas(5);
    auto* over = makeBox("over", {500, 500}, {100, 100}, top);
    over->addComponent<engine::Image>();

    DrawList list = draw();
    ASSERT_EQ(list.shapes().size(), 3u);
    ASSERT_EQ(list.texts().size(), 1u);
    // Shapes and texts sit in separate lists, so their positions there say nothing about which
    // covers which; sortingOrder is what compares them. The shapes come in the order low, high,
    // over.
    int lowOrder = list.shapes()[0].sortingOrder;
    EXPECT_GT(lowOrder, 1000) << "above the on-screen sticks";
    EXPECT_GT(list.texts()[0].sortingOrder, lowOrder) << "a child's text over its parent";
    EXPECT_GT(list.shapes()[1].sortingOrder, list.texts()[0].sortingOrder);
    EXPECT_GT(list.shapes()[2].sortingOrder, list.shapes()[1].sortingOrder) << "the higher canvas on top";
}

TEST_F(CanvasDraw, CanvasesOfEqualOrderDoNotInterleave) {
    // Three images make the first canvas use up several orders. If the second canvas started
    // counting from the same base, its only image would tie with "first0" and land under "first2".
    for (int i = 0; i < 3; ++i) makeBox("first" + std::to_string(i), {500, 500}, {100, 100})->addComponent<engine::Image>();
    engine::GameObject* second = makeCanvas(0);
    makeBox("second", {500, 500}, {100, 100}, second)->addComponent<engine::Image>();
    DrawList list = draw();
    ASSERT_EQ(list.shapes().size(), 4u);
    EXPECT_GT(list.shapes()[3].sortingOrder, list.shapes()[2].sortingOrder) << "the later canvas is above all of the first";
}

TEST_F(CanvasDraw, HiddenObjectsDrawNothing) {
    auto* box = makeBox("panel", {500, 500}, {100, 100});
    box->addComponent<engine::Image>();
    box->setActive(false);
    EXPECT_TRUE(draw().shapes().empty());
}

TEST_F(CanvasDraw, PressedButtonsDarkenAndShrinkAndDisabledOnesFade) {
    int clicks = 0;
    engine::Button* button = makeButton("btn", {1000, 540}, clicks);
    button->getComponent<engine::Image>()->color = engine::Color::rgba8(200, 100, 40);
    // Copied, not referenced: the list draw() returns is gone at the end of the statement, and
    // this look is the yardstick for the two below.
    engine::ShapeItem normal = draw().shapes()[0];

    down({1000, 540});
    engine::ShapeItem pressed = draw().shapes()[0];
    EXPECT_NEAR(pressed.color.r, normal.color.r * 0.85f, 1e-5f);
    EXPECT_NEAR(pressed.size.x, normal.size.x * 0.95f, 1e-3f);
    // The shrink is about the middle, so the button does not seem to slide under the finger.
    EXPECT_EQ(pressed.center, normal.center);
    // Released before disabling, so the pressed shrink cannot leak into the disabled size compared
    // below.
    up({1000, 540});

    button->interactable = false;
    engine::ShapeItem disabled = draw().shapes()[0];
    EXPECT_NEAR(disabled.color.a, 0.4f, 1e-5f);
    EXPECT_EQ(disabled.size, normal.size);
}

TEST_F(CanvasDraw, TheFocusedButtonHasARingBehindIt) {
    int clicks = 0;
    engine::Button* button = makeButton("btn", {1000, 540}, clicks);
    ui.setFocus(button);
    DrawList list = draw();
    // The ring is made of two filled shapes, not an outline. They are drawn from the largest to
    // the smallest, and each leaves a rim of the one before it visible: white band, dark gap,
    // button.
    ASSERT_EQ(list.shapes().size(), 3u);
    const engine::ShapeItem& band = list.shapes()[0];
    const engine::ShapeItem& gap = list.shapes()[1];
    EXPECT_GT(band.size.x, gap.size.x);
    EXPECT_GT(gap.size.x, list.shapes()[2].size.x) << "the ring, then the button over it";
    // White apart from the widget by a dark gap: unlike any gold rim or highlight.
    EXPECT_EQ(band.color, engine::Color::rgba8(0xFF, 0xFF, 0xFF));
    EXPECT_LT(gap.color.r + gap.color.g + gap.color.b, 0.5f);
}

TEST_F(CanvasDraw, FadedParentsFadeTheirChildren) {
    auto* panel = makeBox("panel", {500, 500}, {300, 300});
    panel->getComponent<engine::RectTransform>()->alpha = 0.5f;
    auto* label = makeBox("label", {150, 150}, {200, 60}, panel);
    label->addComponent<engine::Text>()->setText("Paused");
    // The label sets no alpha of its own; the 0.5 comes down from the panel's RectTransform.
    EXPECT_FLOAT_EQ(draw().texts()[0].color.a, 0.5f);
}

struct FitCase {
    const char* text;
    bool shrinks;
};

TEST_F(CanvasDraw, LongTextsShrinkToTheirBoxAndShortOnesKeepTheirSize) {
    auto* label = makeBox("txtBanner", {960, 540}, {400, 80});
    auto* text = label->addComponent<engine::Text>();
    text->size = 64.0f;
    const FitCase cases[] = {{"WIN!", false},
                             {"A much longer line than the box", true},
                             {"\xE5\xA4\xAA\xE9\x95\xBF\xE7\x9A\x84\xE4\xB8\xAD\xE6\x96\x87\xE6\xA0\x87\xE9\xA2\x98", true}};
    for (const FitCase& c : cases) {
        text->setText(c.text);
        engine::TextItem item = draw().texts().at(0);
        if (!c.shrinks) {
            EXPECT_FLOAT_EQ(item.height, 64.0f) << c.text;
            continue;
        }
        EXPECT_LT(item.height, 64.0f) << c.text;
        // Measured again at the height it was drawn with, using the same measure as the layout.
        // The text has to fit between the paddings on both sides; 0.01 allows for float rounding.
        float width = ui.textMeasure().width(c.text, item.height);
        EXPECT_LE(width, 400.0f - 2.0f * text->padding + 0.01f) << c.text;
    }
    // The label still holds the last, too long text of the loop, so the full 64 shows that the
    // shrinking is really off and not merely unneeded.
    text->shrinkToFit = false;
    EXPECT_FLOAT_EQ(draw().texts().at(0).height, 64.0f);
}

TEST_F(CanvasDraw, TextAlignsInsideItsBox) {
    auto* label = makeBox("txtCoin", {960, 540}, {400, 80});
    auto* text = label->addComponent<engine::Text>();
    text->setText("120");
    text->alignment = engine::TextAlign::Right;
    engine::TextItem item = draw().texts().at(0);
    EXPECT_EQ(item.align, engine::TextAlign::Right);
    // A right-aligned item is positioned by its right end: the box is 400 wide around 960, so its
    // edge is at 1160, less the padding. The y is the middle of the box.
    EXPECT_EQ(item.position, (Vec2{1160.0f - text->padding, 540.0f}));
}

// A measure where "1" is narrow and "8" wide, as in proportional fonts.
struct ProportionalDigits : engine::TextMeasure {
    // "1:11" measures 3 x 0.3 + 0.5 = 1.4 ems and "8:88" measures 3 x 0.7 + 0.5 = 2.6 ems, so
    // drawn as ordinary right-aligned text the two would start at different places.
    float width(std::string_view utf8, float lineHeight, engine::FontWeight) override {
        float ems = 0.0f;
        for (char c : utf8) ems += c == '1' ? 0.3f : c == '8' ? 0.7f : 0.5f;
        return ems * lineHeight;
    }
};

TEST_F(CanvasDraw, TabularDigitsKeepEveryDigitInItsPlace) {
    ui.setTextMeasure(std::make_unique<ProportionalDigits>());
    auto* label = makeBox("txtTime", {960, 60}, {400, 80});
    auto* text = label->addComponent<engine::Text>();
    text->tabularDigits = true;
    text->alignment = engine::TextAlign::Right;
    // Returns the x of each text item drawn for a string, in list order, so that two strings can
    // be compared place by place.
    auto places = [&](const char* shown) {
        text->setText(shown);
        std::vector<float> xs;
        // Named so that it outlives the loop; a temporary inside the range expression may be
        // destroyed before the first pass.
        DrawList list = draw();
        for (const engine::TextItem& item : list.texts()) xs.push_back(item.position.x);
        return xs;
    };
    std::vector<float> ones = places("1:11");
    std::vector<float> eights = places("8:88");
    ASSERT_EQ(ones.size(), 4u) << "each digit, and the colon, drawn on its own";
    EXPECT_EQ(ones, eights);
    // A cell is as wide as the widest digit, 0.7 em, and a digit sits in its middle. At a line
    // height of 32 half a cell is 0.35 x 32 = 11.2, which added to the last digit's centre gives
    // the right edge.
    EXPECT_FLOAT_EQ(ones[3] + 0.35f * 32.0f, 1160.0f - text->padding) << "right aligned: the last cell ends at the edge";

    text->tabularDigits = false;
    text->setText("1:11");
    EXPECT_EQ(draw().texts().size(), 1u);
}

}  // namespace
