/*
 * Builds a scene for trying the UI widgets out of small helpers: placed() makes a child with a
 * rectangle, plate() gives an object a coloured shape, and label() adds a child with text. The
 * builders for the single widgets combine these and connect them through listeners that capture
 * the text or effect they change. The scene function lays out the canvas from back to front and
 * adds the hidden panel last.
 */
#include "content/UiGallery.h"

#include <cstdio>
#include <string>

#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEffect.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The match screens' palette.
using namespace screens::colors;

GameObject* placed(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = parent->engine().createObject(std::move(name), parent);
    object->addComponent<engine::RectTransform>()->place(anchor, position, size);
    return object;
}

// A radius of 0 keeps the corners square. The image is returned so that a caller can change it
// further, as the slider's knob does to become a circle.
engine::Image* plate(GameObject* object, Color color, float radius, float shadow = 0.0f) {
    auto* image = object->addComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = radius;
    image->shadow = shadow;
    return image;
}

// size is the box the text sits in, height the size of the letters.
engine::Text* label(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, float height,
                    Color color) {
    auto* text = placed(parent, std::move(name), anchor, position, size)->addComponent<engine::Text>();
    text->size = height;
    text->color = color;
    return text;
}

// A button whose label shows how often it was clicked.
engine::Button* countingButton(GameObject* parent, std::string name, Vec2 position, Color face, Color ink) {
    // name is passed as a copy, not moved, because the label's name is built from it below:
    // "btnDanger" gives "txtbtnDanger".
    GameObject* object = placed(parent, name, {0.0f, 0.0f}, position, {240.0f, 120.0f});
    plate(object, face, 22.0f, 6.0f);
    auto* button = object->addComponent<engine::Button>();
    engine::Text* count = label(object, "txt" + name, {0.5f, 0.5f}, {}, {220.0f, 100.0f}, 44.0f, ink);
    count->setText("0");
    // The listener shares ownership of the counter, since a plain local would be gone by the first
    // click. The count goes up before it is shown, so the first click shows 1.
    auto clicks = std::make_shared<int>(0);
    button->onClick.addListener([count, clicks] { count->setText(std::to_string(++*clicks)); });
    return button;
}

void buildToggle(GameObject* parent) {
    GameObject* box = placed(parent, "tglGallery", {0.0f, 0.0f}, {160.0f, 360.0f}, {120.0f, 120.0f});
    plate(box, kSecondary, 22.0f);
    auto* toggle = box->addComponent<engine::Toggle>();
    // The mark is centred: 64 units in a box of 120 leave 28 free on each side.
    GameObject* mark = placed(box, "Checkmark", {0.5f, 0.5f}, {}, {64.0f, 64.0f});
    plate(mark, kSuccess, 16.0f);
    toggle->checkmark = mark;
}

void buildSlider(GameObject* parent) {
    GameObject* bar = placed(parent, "sldGallery", {0.0f, 0.0f}, {400.0f, 390.0f}, {640.0f, 60.0f});
    plate(bar, kSecondary, 30.0f);
    auto* slider = bar->addComponent<engine::Slider>();
    GameObject* fill = bar->engine().createObject("Fill", bar);
    auto* fillRect = fill->addComponent<engine::RectTransform>();
    // The fill first spans the whole bar, then its right anchor is pulled back to the left edge,
    // which leaves it with no width until the slider moves it.
    fillRect->stretch();
    fillRect->anchorMax.x = 0.0f;
    plate(fill, kHighlight, 30.0f);
    GameObject* knob = placed(bar, "Handle", {0.0f, 0.5f}, {}, {72.0f, 72.0f});
    // With the pivot in its middle, the knob's centre marks the value, not its left edge.
    knob->getComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    plate(knob, kText, 0.0f)->circle = true;
    slider->fill = fillRect;
    slider->handle = knob->getComponent<engine::RectTransform>();
    engine::Text* value = label(parent, "txtSliderValue", {0.0f, 0.0f}, {1080.0f, 380.0f}, {200.0f, 80.0f}, 44.0f, kText);
    value->alignment = engine::TextAlign::Left;
    slider->onValueChanged.addListener([value](float v) {
        // Two decimals turn 0.5 into "0.50"; snprintf cuts longer text to the 15 characters that
        // fit before the closing zero.
        char shown[16];
        std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(v));
        value->setText(shown);
    });
    // The value comes last, once the fill, the handle and the listener are in place; the value
    // label has no text before this.
    slider->setValue(0.5f);
}

void buildScrollView(GameObject* parent) {
    GameObject* view = placed(parent, "scrGallery", {0.0f, 0.0f}, {160.0f, 520.0f}, {1600.0f, 220.0f});
    plate(view, Color::rgba8(0x1F, 0x33, 0x3A), 28.0f);
    auto* scroll = view->addComponent<engine::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    GameObject* row = view->engine().createObject("Content", view);
    auto* rowRect = row->addComponent<engine::RectTransform>();
    // The row hangs from the left edge of the view and spans its height, so the 0 for its height
    // below means no difference from the view's, not a flat row.
    rowRect->anchorMin = {0.0f, 0.0f};
    rowRect->anchorMax = {0.0f, 1.0f};
    rowRect->pivot = {0.0f, 0.5f};
    constexpr int kTiles = 20;
    // Each tile takes 204 units, 180 for itself and 24 for the gap, after a first gap of 24.
    // Twenty tiles make 4104, well past the view's 1600, so there is something to scroll. The last
    // tile starts at 3900 and ends at 4080, leaving the same gap of 24 at the right end. A change
    // to the tile size or gap must be made here and in the loop.
    rowRect->size = {24.0f + 204.0f * kTiles, 0.0f};
    scroll->content = rowRect;
    for (int i = 0; i < kTiles; ++i) {
        GameObject* tile = placed(row, "btnTile" + std::to_string(i + 1), {0.0f, 0.5f},
                                  {24.0f + 204.0f * static_cast<float>(i), 0.0f}, {180.0f, 180.0f});
        // Tiles 1, 4, 7 and so on get the primary face; the label below repeats the test so that
        // its ink matches.
        plate(tile, i % 3 == 0 ? kPrimary : kSecondary, 22.0f);
        tile->addComponent<engine::Button>();
        label(tile, "txtTile", {0.5f, 0.5f}, {}, {160.0f, 100.0f}, 64.0f, i % 3 == 0 ? kPrimaryInk : kText)
            ->setText(std::to_string(i + 1));
    }
}

// Builds the panel and returns it inactive. Its own plate covers the whole canvas in black at 140
// of 255, a little over half opaque, so the scene still shows dimly around the card.
GameObject* buildPanel(GameObject* canvas) {
    GameObject* panel = canvas->engine().createObject("GalleryPanel", canvas);
    panel->addComponent<engine::RectTransform>()->stretch();
    plate(panel, Color::rgba8(0, 0, 0, 140), 0.0f);
    panel->addComponent<engine::Panel>();
    auto* effect = panel->addComponent<engine::UiEffect>();
    GameObject* card = placed(panel, "Card", {0.5f, 0.5f}, {}, {900.0f, 600.0f});
    plate(card, kPanel, 28.0f, 12.0f);
    label(card, "txtGalleryTitle", {0.5f, 0.0f}, {0.0f, 60.0f}, {800.0f, 140.0f}, 120.0f, kHighlight)->setText("42");
    countingButton(card, "btnGalleryInside", {130.0f, 300.0f}, kPrimary, kPrimaryInk);
    GameObject* close = placed(card, "btnGalleryClose", {0.0f, 0.0f}, {530.0f, 300.0f}, {240.0f, 120.0f});
    plate(close, kDanger, 22.0f, 6.0f);
    auto* closeButton = close->addComponent<engine::Button>();
    // Ties the Back action to this button, so both ways of closing the panel end in the same
    // hide().
    closeButton->backAction = true;
    GameObject* cross = placed(close, "Cross", {0.5f, 0.5f}, {}, {64.0f, 12.0f});
    plate(cross, kText, 6.0f);
    closeButton->onClick.addListener([effect] { effect->hide(); });
    // Switched off only after its children and listeners are complete; the open button's listener
    // shows it through the effect.
    panel->setActive(false);
    return panel;
}

}  // namespace

void buildUiGalleryScene(engine::Engine& engine) {
    GameObject* eye = engine.createObject("Main Camera");
    auto* camera = eye->addComponent<engine::Camera>();
    camera->setBackgroundColor(kGround);
    eye->setTag("MainCamera");

    GameObject* canvas = engine.createObject("Canvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    GameObject* top = placed(canvas, "Top", {0.5f, 0.0f}, {0.0f, 40.0f}, {1600.0f, 260.0f});

    countingButton(top, "btnPrimary", {0.0f, 20.0f}, kPrimary, kPrimaryInk);
    countingButton(top, "btnSecondary", {264.0f, 20.0f}, kSecondary, kText);
    countingButton(top, "btnDanger", {528.0f, 20.0f}, kDanger, kText);
    // This button has the same counting listener as the others, but it cannot be clicked, so its
    // label stays at 0.
    countingButton(top, "btnDisabled", {792.0f, 20.0f}, kSecondary, kText)->interactable = false;
    engine::Text* tooLong = label(top, "txtShrinks", {0.0f, 0.0f}, {1080.0f, 40.0f}, {500.0f, 80.0f}, 64.0f, kMuted);
    // The 31 digits would have about 16 units each in the box of 500, far too few at a letter size
    // of 64.
    tooLong->setText("3141592653589793238462643383279");
    // The corner layout: a square held at each corner of the screen at the safe margin.
    const Vec2 corners[] = {{0.0f, 1.0f}, {1.0f, 1.0f}};
    // The sign follows the edge: +43 moves in from the left, -43 from the right or from the far
    // vertical edge.
    const Vec2 inward[] = {{43.0f, -43.0f}, {-43.0f, -43.0f}};
    for (int i = 0; i < 2; ++i) {
        plate(placed(canvas, "Corner" + std::to_string(i), corners[i], inward[i], {120.0f, 120.0f}), kSuccess, 22.0f);
    }

    GameObject* middle = placed(canvas, "Middle", {0.5f, 0.5f}, {0.0f, 40.0f}, {1920.0f, 800.0f});
    // The block is held by its own centre, so its 1920 by 800 units spread evenly around a point
    // 40 units off the middle of the canvas.
    middle->getComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    buildToggle(middle);
    buildSlider(middle);
    buildScrollView(middle);

    // The open button goes under the panel it opens.
    GameObject* open = placed(canvas, "btnGalleryPanel", {1.0f, 0.0f}, {-43.0f, 43.0f}, {120.0f, 120.0f});
    plate(open, kPrimary, 22.0f, 6.0f);
    auto* openButton = open->addComponent<engine::Button>();
    plate(placed(open, "Bar", {0.5f, 0.5f}, {}, {64.0f, 12.0f}), kPrimaryInk, 6.0f);
    GameObject* panel = buildPanel(canvas);
    // The effect is looked up at each click without a null check, which relies on buildPanel()
    // having put a UiEffect on the panel itself.
    openButton->onClick.addListener([panel] { panel->getComponent<engine::UiEffect>()->show(); });
}
