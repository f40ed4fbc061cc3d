/*
 * Builds the how-to-play canvas and returns its root, which carries the TutorialManager that
 * drives it afterwards. The manager is created first and passed to four builders, which lay out
 * the regions of the card, store the objects it works on in its fields and route presses and drag
 * ends to its methods. Parts that depend on the input device are built for touch, keyboard and
 * gamepad alike and handed to a DeviceControls as groups. Positions are worked out from the shared
 * sizes below, so changing one moves whatever is derived from it.
 */
#include "content/screens/TutorialOverlay.h"

#include <string>
#include <string_view>

#include "content/screens/IconMeaning.h"
#include "content/screens/ControlGlyph.h"
#include "content/screens/ControlsLegend.h"
#include "content/screens/DeviceControls.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "content/screens/TutorialPicture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/Vocabulary.h"
#include "modes/TutorialManager.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;
using Tip = TutorialPicture::Tip;

// Over the match panels (10), under the fade (20), so the opening fade uncovers it.
constexpr int kTutorialOrder = 15;

constexpr Vec2 kCard{1680.0f, 944.0f};
constexpr float kInset = 48.0f;
constexpr float kTop = 136.0f;
constexpr Vec2 kTips{1040.0f, 640.0f};
constexpr float kPicture = 500.0f;
// This gives 48 + 1040 + 48 = 1136. A layout button 496 wide then ends at 1632, leaving the same
// inset of 48 at the card's right edge.
constexpr float kColumn = kInset + kTips.x + kInset;  // where the layout choice starts
constexpr Vec2 kLayoutButton{496.0f, 272.0f};
constexpr float kLayoutGap = 20.0f;
// The closing row starts at 944 - 32 - 112 = 800, just below the tips, which end at 136 + 640 =
// 776. A taller row or tip area has to fit into those 24 units.
constexpr float kRowHeight = 112.0f;
constexpr float kMarker = 28.0f;
// Lighter than a lock's cover: the layout under it can still be chosen.
constexpr engine::Color kNotChosen = engine::Color::rgba8(0x14, 0x12, 0x1F, 160);

// Action is a template parameter so that any TutorialManager method callable without arguments
// fits, whatever it returns. The manager is looked up again at each press, and a null Ref makes
// the press do nothing.
template <class Action>
void onClick(engine::Button* button, TutorialManager* tutorial, Action action) {
    engine::Ref<TutorialManager> ref(tutorial);
    button->onClick.addListener([ref, action] {
        if (TutorialManager* t = ref.get()) (t->*action)();
    });
}

// A heading line and a line that explains the picture above them.
void tipTexts(GameObject* page, std::string_view heading, std::string_view line) {
    // The two lines take 518 to 578 and 584 to 632, which just fits the tip area's height of 640.
    // A taller picture pushes them down and needs a taller kTips.
    label(placed(page, "txtTipTitle", {0.5f, 0.0f}, {0.0f, kPicture + 18.0f}, {kTips.x, 60.0f}), heading,
          type::kButton, colors::kText);
    label(placed(page, "txtTip", {0.5f, 0.0f}, {0.0f, kPicture + 84.0f}, {kTips.x, 48.0f}), line, type::kBody,
          colors::kMuted);
}

// A tip page filling the drag area: the picture and its texts.
GameObject* tipPage(GameObject* area, std::string name, Tip tip, std::string_view heading, std::string_view line) {
    GameObject* page = filled(area, std::move(name));
    GameObject* picture = placed(page, "Picture", {0.5f, 0.0f}, {}, {kTips.x, kPicture});
    picture->addComponent<TutorialPicture>()->tip = tip;
    tipTexts(page, heading, line);
    return page;
}

// Where the picture draws the on-screen stick (which it leaves out for keys and pads).
constexpr Vec2 kStickSpot{kTips.x * 0.23f, kPicture * 0.55f};

// The steering page: the picture, and for each device its own texts (and, for keys and pads,
// their glyphs where the picture's stick would be).
GameObject* steeringPage(GameObject* area) {
    GameObject* page = filled(area, "joystickTip");
    GameObject* picture = placed(page, "Picture", {0.5f, 0.0f}, {}, {kTips.x, kPicture});
    // One picture serves all three devices, since it checks the last used device itself when
    // painting; only the texts and glyphs are built per device.
    picture->addComponent<TutorialPicture>()->tip = Tip::Joystick;
    GameObject* touch = filled(page, "TipTouch");
    tipTexts(touch, "Steer with the joystick", "Drag the stick and your fighter flies the way it points");

    GameObject* keys = filled(page, "TipKeyboard");
    tipTexts(keys, "Steer with the keys", "Hold a direction and your fighter flies that way");
    using engine::ControlAction;
    constexpr float kKey = 72.0f;
    constexpr float kKeyGap = 10.0f;
    struct Place {
        ControlAction action;
        float column;
        float row;
    };
    // Columns and rows of an inverted T: up stands alone above left, down and right.
    const Place places[] = {{ControlAction::MoveUp, 1, 0},
                            {ControlAction::MoveLeft, 0, 1},
                            {ControlAction::MoveDown, 1, 1},
                            {ControlAction::MoveRight, 2, 1}};
    // Centres the block of keys on the stick's spot by stepping back half its size. It is 3 * 72 +
    // 2 * 10 = 236 wide and 2 * 72 + 10 = 154 high, so the step is 118 by 77.
    Vec2 corner = kStickSpot - Vec2{1.5f * kKey + kKeyGap, kKey + kKeyGap * 0.5f};
    for (const Place& p : places) {
        Vec2 at = corner + Vec2{p.column * (kKey + kKeyGap), p.row * (kKey + kKeyGap)};
        bindingGlyph(keys, "Key" + std::string(engine::controlActionName(p.action)),
                     {engine::BindingDevice::Keyboard, 0, p.action, 1}, at, {kKey, kKey});
    }

    GameObject* pad = filled(page, "TipGamepad");
    tipTexts(pad, "Steer with the stick", "Push the stick or the D-pad and your fighter flies that way");
    constexpr float kGlyph = 120.0f;
    // The stick glyph ends 8 left of the spot and the D-pad glyph starts 8 right of it, so the
    // pair is centred there with a gap of 16.
    GameObject* stick = placed(pad, "Stick", {0.0f, 0.0f}, kStickSpot - Vec2{kGlyph + 8.0f, kGlyph * 0.5f},
                               {kGlyph, kGlyph});
    stick->addComponent<ControlGlyph>()->kind = ControlGlyph::Kind::Stick;
    bindingGlyph(pad, "DPad", {engine::BindingDevice::Gamepad, 0, ControlAction::MoveUp, 0},
                 kStickSpot + Vec2{8.0f, -kGlyph * 0.5f}, {kGlyph, kGlyph});

    auto* controls = page->addComponent<DeviceControls>();
    // The group order is touch, keyboard, gamepad, as in addLayoutChoice. The component sits on
    // the page, which is not itself one of the groups it controls.
    controls->groups = {touch, keys, pad};
    return page;
}

// The drag area with both pages and the next-page button over the first page's picture.
void addTips(GameObject* card, TutorialManager* tutorial) {
    GameObject* area = placed(card, "TipArea", {0.0f, 0.0f}, {kInset, kTop}, kTips);
    auto* drag = area->addComponent<engine::ScrollView>();
    drag->horizontal = true;
    drag->vertical = false;
    // Without inertia the drag does not coast on after the release, when the listener below hands
    // over to the manager.
    drag->inertia = false;
    engine::Ref<TutorialManager> ref(tutorial);
    // Wired by hand because this event carries a Vec2, which the onClick helper's listeners do not
    // take. The value is dropped: dragging() learns only that a drag has ended.
    drag->onEndDrag.addListener([ref](Vec2) {
        if (TutorialManager* t = ref.get()) t->dragging();
    });
    // Both pages fill the same area and so lie on top of each other; the manager gets both in
    // order to switch between them.
    tutorial->joystickTip = steeringPage(area);
    tutorial->ControlTip = tipPage(area, "ControlTip", Tip::Controls, "Strike by touching",
                                   "No attack button: dash into enemies, fists and feet hit on contact");
    constexpr Vec2 kNext{120.0f, 120.0f};
    // Centred on the picture's height and not on the whole area's: (500 - 120) / 2 = 190 from the
    // top.
    GameObject* next = placed(area, "btnNext", {1.0f, 0.0f}, {-24.0f, (kPicture - kNext.y) * 0.5f}, kNext);
    onClick(iconButton(next, iconFor(IconMeaning::NextPage), primaryLook()), tutorial, &TutorialManager::TipControl);
    tutorial->btnNext = next;
}

// The two page markers, centred under the pages.
void addMarkers(GameObject* card, TutorialManager* tutorial) {
    float middle = kInset + kTips.x * 0.5f;
    // Lines the dots up with the middle of the closing row: 944 - 32 - 70 = 842 is their top, so
    // their centre is at 856, as is that of the row from 800 to 912.
    float top = kCard.y - 32.0f - (kRowHeight + kMarker) * 0.5f;
    // Takes the dot's centre as x and subtracts half a marker, because the object is placed by its
    // top left corner.
    auto marker = [&](const char* name, float x) {
        engine::Image* dot = plate(placed(card, name, {0.0f, 0.0f}, {x - kMarker * 0.5f, top}, {kMarker, kMarker}),
                                   colors::kStarEmpty, 0.0f);
        dot->circle = true;
        return dot;
    };
    tutorial->statusA = marker("statusA", middle - 24.0f);
    tutorial->statusB = marker("statusB", middle + 24.0f);
    // Both dots are created in the empty colour; this pair, highlight first, is what the manager
    // gets for recolouring them.
    tutorial->spr = {colors::kHighlight, colors::kStarEmpty};
}

// A layout button: a small fight screen with the stick in its corner, its caption, and the
// cover that dims it while the other layout is chosen (the cover lets presses through).
GameObject* layoutButton(GameObject* card, const char* name, float top, Tip tip, std::string_view caption,
                         const char* cover) {
    GameObject* o = placed(card, name, {0.0f, 0.0f}, {kColumn, top}, kLayoutButton);
    plate(o, colors::kPlate, kButtonRadius, kButtonShadow);
    o->addComponent<engine::Button>();
    placed(o, "Picture", {0.5f, 0.0f}, {0.0f, 16.0f}, {kLayoutButton.x - 32.0f, 196.0f})
        ->addComponent<TutorialPicture>()
        ->tip = tip;
    label(placed(o, "Caption", {0.5f, 1.0f}, {0.0f, -10.0f}, {kLayoutButton.x - 32.0f, 52.0f}), caption,
          type::kBody, colors::kText);
    // The caller chooses the cover's name and later finds the cover by it, so the name passed in
    // and the one given to findChild must stay the same.
    plate(filled(o, cover), kNotChosen, kButtonRadius);
    return o;
}

// The right-hand column: on touch the layout choice, on keys and pads their controls.
void addLayoutChoice(GameObject* card, TutorialManager* tutorial) {
    GameObject* touch = filled(card, "ColumnTouch");
    // The height of 2 * 272 + 20 + 62 = 626 from a top of 144 ends at 770, level with the lower
    // layout button.
    GameObject* column = placed(card, "ColumnControls", {0.0f, 0.0f}, {kColumn, kTop + 8.0f},
                                {kLayoutButton.x, 2.0f * kLayoutButton.y + kLayoutGap + 62.0f});
    auto* controls = column->addComponent<DeviceControls>();
    controls->groups = {touch, controlsLegend(column, "ColumnKeyboard", engine::BindingDevice::Keyboard, LegendShape::Column),
                        controlsLegend(column, "ColumnGamepad", engine::BindingDevice::Gamepad, LegendShape::Column)};
    // From here on `card` means the touch group, so the heading and both layout buttons belong to
    // it and are shown or hidden with it. The group fills the card, so card coordinates still hold
    // inside it.
    card = touch;
    engine::Text* heading = label(placed(card, "txtJoystickSide", {0.0f, 0.0f}, {kColumn, kTop}, {kLayoutButton.x, 56.0f}),
                                  "Joystick side", type::kBody, colors::kMuted);
    heading->alignment = engine::TextAlign::Left;
    float first = kTop + 70.0f;
    GameObject* left = layoutButton(card, "btnJoyLeftTip", first, Tip::LayoutLeft, "Left", "panelBlockLeft");
    // The first button starts at 136 + 70 = 206, this one at 206 + 272 + 20 = 498.
    GameObject* right = layoutButton(card, "btnJoyRightTip", first + kLayoutButton.y + kLayoutGap, Tip::LayoutRight,
                                     "Right", "panelBlockRight");
    onClick(left->getComponent<engine::Button>(), tutorial, &TutorialManager::setJoyLeft);
    onClick(right->getComponent<engine::Button>(), tutorial, &TutorialManager::setJoyRight);
    tutorial->panelBlockLeft = left->findChild("panelBlockLeft");
    tutorial->panelBlockRight = right->findChild("panelBlockRight");
}

// The closing buttons, at the card's lower right: for good, and for now.
void addClosing(GameObject* card, TutorialManager* tutorial) {
    constexpr Vec2 kDone{400.0f, kRowHeight};
    constexpr Vec2 kNever{500.0f, kRowHeight};
    GameObject* done = placed(card, "btnDone", {1.0f, 1.0f}, {-kInset, -32.0f}, kDone);
    engine::Button* doneButton = wideButton(done, IconKind::Tick, "Got it", primaryLook());
    // The back action does the same as "Got it", so backing out never chooses "Don't show again".
    doneButton->backAction = true;
    onClick(doneButton, tutorial, &TutorialManager::clickDone);

    // Shifted left by the width of the done button and one gap. Both share the bottom offset and
    // height, which keeps them in one row.
    GameObject* never = placed(card, "btnNeverShow", {1.0f, 1.0f}, {-kInset - kDone.x - kGap, -32.0f}, kNever);
    plate(never, colors::kSecondary, kButtonRadius, kButtonShadow);
    label(filled(never, "Caption", 16.0f), "Don't show again", type::kButton, colors::kText);
    onClick(never->addComponent<engine::Button>(), tutorial, &TutorialManager::NeverShowAgain);
}

}  // namespace

GameObject* buildTutorialOverlay(engine::Engine& engine) {
    GameObject* root = engine.createObject(std::string(templatePaths::canvasTutorial));
    root->addComponent<engine::Canvas>()->sortingOrder = kTutorialOrder;
    auto* tutorial = root->addComponent<TutorialManager>();
    GameObject* panel = filled(root, "TutorialPanel");
    panel->addComponent<engine::Panel>();
    GameObject* card = panelCard(panel, kCard);
    label(placed(card, "txtTutorial", {0.5f, 0.0f}, {0.0f, 32.0f}, {kCard.x - 2.0f * kInset, 88.0f}), "HOW TO PLAY",
          type::kHeading, colors::kText);
    // The four builders fill different fields of the manager and read none of each other's, but
    // all of them need the manager and the card to exist.
    addTips(card, tutorial);
    addMarkers(card, tutorial);
    addLayoutChoice(card, tutorial);
    addClosing(card, tutorial);
    return root;
}

}  // namespace screens
