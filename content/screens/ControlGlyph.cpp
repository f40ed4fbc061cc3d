/*
 * Draws the picture of a control: a key cap, an arrow key, a pad button, a D-pad direction or a
 * stick. For a bound control, update turns the current binding into a Look and pushes its name
 * into the label; paint then draws the shape that Look asks for, so a rebound control shows after
 * the next update. Shapes are sized in units where the width is 1 and the height is h, with y
 * pointing up.
 */
#include "content/screens/ControlGlyph.h"

#include <SDL_keyboard.h>

#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "content/screens/PicturePainter.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;

namespace {

constexpr Color kCapFace = Color::rgba8(0x4A, 0x50, 0x6E);
constexpr Color kCapRim = Color::rgba8(0x2A, 0x2D, 0x44);
constexpr Color kPadBody = Color::rgba8(0x5E, 0x63, 0x7C);
constexpr Color kPadKnob = Color::rgba8(0xDA, 0xDC, 0xE4);

// Angles run counter-clockwise from right, matching along. -1 marks a key that is not an arrow.
float arrowDegrees(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_RIGHT: return 0.0f;
        case SDL_SCANCODE_UP: return 90.0f;
        case SDL_SCANCODE_LEFT: return 180.0f;
        case SDL_SCANCODE_DOWN: return 270.0f;
        default: return -1.0f;
    }
}

ControlGlyph::Look keyLook(SDL_Scancode key) {
    ControlGlyph::Look look;
    if (key == SDL_SCANCODE_UNKNOWN) return look;
    float degrees = arrowDegrees(key);
    if (degrees >= 0.0f) return {ControlGlyph::Face::Arrow, "", degrees, {}};
    // SDL gives an empty string for a scancode without a name, which leaves the cap blank.
    return {ControlGlyph::Face::Cap, SDL_GetScancodeName(key), 0.0f, {}};
}

// The letters in the colours most pads print them in; the D-pad's arms; the rest by the
// names pads print on them.
ControlGlyph::Look buttonLook(SDL_GameControllerButton button) {
    using F = ControlGlyph::Face;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_INVALID: return {};
        case SDL_CONTROLLER_BUTTON_A: return {F::Round, "A", 0.0f, screens::colors::kSuccess};
        case SDL_CONTROLLER_BUTTON_B: return {F::Round, "B", 0.0f, screens::colors::kDanger};
        case SDL_CONTROLLER_BUTTON_X: return {F::Round, "X", 0.0f, screens::colors::kPlayer};
        case SDL_CONTROLLER_BUTTON_Y: return {F::Round, "Y", 0.0f, screens::colors::kPrimary};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return {F::DPad, "", 0.0f, {}};
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return {F::DPad, "", 90.0f, {}};
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return {F::DPad, "", 180.0f, {}};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return {F::DPad, "", 270.0f, {}};
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return {F::Pill, "LB", 0.0f, {}};
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return {F::Pill, "RB", 0.0f, {}};
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return {F::Pill, "L3", 0.0f, {}};
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return {F::Pill, "R3", 0.0f, {}};
        default: break;
    }
    const char* name = SDL_GameControllerGetStringForButton(button);
    // SDL returns null for a button it does not know, and a std::string must not be built from
    // null.
    std::string shown = name ? name : "";
    // Turns a name such as start into Start. The cast to unsigned char is needed because toupper
    // is undefined for negative char values.
    if (!shown.empty()) shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
    return {F::Pill, shown, 0.0f, {}};
}

Vec2 along(float degrees) {
    float a = degrees * engine::kDegToRad;
    return {std::cos(a), std::sin(a)};
}

void paintCap(PicturePainter& p, float h) {
    // The rim sits low and the face high: the rim reaches down to -0.5 h and the face to -0.41 h,
    // so a strip of 0.09 h shows below like the side of a key.
    p.shape(ShapeKind::RoundedBox, {0.0f, -0.03f * h}, {1.0f, h * 0.94f}, kCapRim, 0.0f, 0.16f * h);
    p.shape(ShapeKind::RoundedBox, {0.0f, 0.03f * h}, {0.94f, h * 0.88f}, kCapFace, 0.0f, 0.14f * h);
}

void paintDPad(PicturePainter& p, float degrees, float h) {
    // The cross spans 2.8 * 0.34 = 0.952 of the shorter side, so it stays inside the frame.
    float arm = std::min(1.0f, h) * 0.34f;
    p.shape(ShapeKind::RoundedBox, {}, {arm * 2.8f, arm}, kPadBody, 0.0f, arm * 0.2f);
    p.shape(ShapeKind::RoundedBox, {}, {arm, arm * 2.8f}, kPadBody, 0.0f, arm * 0.2f);
    // The lit square is centred 0.95 arm out and reaches 1.35, just short of the arm's end at 1.4.
    Vec2 lit = along(degrees) * (arm * 0.95f);
    p.shape(ShapeKind::RoundedBox, lit, {arm * 0.8f, arm * 0.8f}, screens::colors::kHighlight, 0.0f, arm * 0.16f);
}

void paintStickGlyph(PicturePainter& p, float h) {
    float side = std::min(1.0f, h);
    p.circle({}, side * 0.96f, kPadBody);
    p.circle({}, side * 0.56f, kPadKnob);
    p.circle({}, side * 0.34f, Color::rgba8(0xB8, 0xBC, 0xCC));
}

}  // namespace

ControlGlyph::Look ControlGlyph::lookOf(const engine::ControlBindings& bindings, const engine::BindingSlot& at) {
    if (at.device == engine::BindingDevice::Keyboard) return keyLook(bindings.key(at.player, at.action, at.slot));
    return buttonLook(bindings.button(at.player, at.action, at.slot));
}

void ControlGlyph::update() {
    if (kind == Kind::Bound) {
        auto* input = engine().service<engine::InputSystem>();
        // Without an InputSystem the default bindings stand in.
        look_ = lookOf(input ? input->bindings() : engine::ControlBindings::defaults(), slot);
    }
    engine::Text* text = label.get();
    if (!text) return;
    // Text is set on a change alone, and an empty name clears what an earlier look left.
    if (text->text() != look_.name) text->setText(look_.name);
    // Dark letters on the bright round buttons, light ones on caps and pills.
    text->color = look_.face == Face::Round ? screens::colors::kPrimaryInk : screens::colors::kText;
    // One letter reads larger; names like "Escape" keep to the caption size.
    text->size = look_.name.size() == 1 ? screens::type::kBody : screens::type::kCaption;
}

void ControlGlyph::paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const {
    PicturePainter p(frame, sortingOrder, list);
    if (p.empty()) return;
    float h = p.aspect();
    // A stick needs no binding, so it is painted without consulting look_.
    if (kind == Kind::Stick) {
        paintStickGlyph(p, h);
        return;
    }
    switch (look_.face) {
        case Face::Empty: break;
        case Face::Cap: paintCap(p, h); break;
        case Face::Arrow: {
            paintCap(p, h);
            float size = std::min(1.0f, h) * 0.42f;
            // The 0.03 h shift centres the arrow on the raised face.
            p.shape(ShapeKind::Triangle, {0.0f, 0.03f * h}, {size, size}, screens::colors::kText, look_.degrees);
            break;
        }
        case Face::Round: p.circle({}, std::min(1.0f, h), look_.color); break;
        // The radius is half the pill's height of 0.7 h, so the ends are full half circles.
        case Face::Pill: p.shape(ShapeKind::RoundedBox, {}, {1.0f, h * 0.7f}, kPadBody, 0.0f, h * 0.35f); break;
        case Face::DPad: paintDPad(p, look_.degrees, h); break;
    }
}
