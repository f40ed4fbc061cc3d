/*
 * Builds the legend as three entries, move, back and confirm, each a caption over a block of
 * glyphs. controlsLegend picks sizes and fill functions for the device, entry makes the objects,
 * and the fill function places the glyphs, mostly through bindingGlyph. A block's size is worked
 * out apart from the code that fills it, so the two have to be changed together. The glyphs hold
 * binding slots rather than key names, and the slots given here are the first player's.
 */
#include "content/screens/ControlsLegend.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "content/screens/ControlGlyph.h"
#include "content/screens/RowLayout.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace screens {
namespace {

using engine::BindingDevice;
using engine::BindingSlot;
using engine::GameObject;
using engine::Vec2;
using A = engine::ControlAction;

constexpr float kCap = 60.0f;
constexpr float kCapGap = 8.0f;
constexpr float kWideCap = 136.0f;
constexpr float kCaptionHeight = 44.0f;
constexpr float kBlockGap = 24.0f;  // between two glyph groups of one entry

// The four move keys of one slot as an inverted T; its size.
constexpr Vec2 kT{3.0f * kCap + 2.0f * kCapGap, 2.0f * kCap + kCapGap};

// Places the keys on a grid with a pitch of 60 + 8 = 68. Right, in column 2 and row 1, lands at x
// + 136 and 68 and ends at x + 196 and 128, which is exactly kT.
void moveKeys(GameObject* block, float x, int slot) {
    struct Place {
        A action;
        float column;
        float row;
    };
    const Place places[] = {{A::MoveUp, 1, 0}, {A::MoveLeft, 0, 1}, {A::MoveDown, 1, 1}, {A::MoveRight, 2, 1}};
    for (const Place& p : places) {
        Vec2 at{x + p.column * (kCap + kCapGap), p.row * (kCap + kCapGap)};
        bindingGlyph(block, std::string(engine::controlActionName(p.action)) + std::to_string(slot),
                     {BindingDevice::Keyboard, 0, p.action, slot}, at, {kCap, kCap});
    }
}

// One entry's glyphs: what they are and how much room they take.
struct Entry {
    const char* name;
    const char* caption;
    float captionWidth;
    // The room kept for the glyphs; it must match what fill draws, because nothing measures the
    // glyphs afterwards.
    Vec2 block;
    // A plain function pointer, so a lambda used here can't capture; device and count are written
    // out in each one.
    void (*fill)(GameObject* block);
};

// Both sets of move keys: WASD and the arrows by default.
void keyboardMove(GameObject* block) {
    moveKeys(block, 0.0f, 0);
    // The second set starts at 196 + 24 = 220 and ends at 416, the width controlsLegend reserves
    // for the keyboard's move entry.
    moveKeys(block, kT.x + kBlockGap, 1);
}

// The stick and the D-pad.
void padMove(GameObject* block) {
    // Stick and D-pad are squares of 128, as tall as the key block, so the move entry has the same
    // height on both devices.
    GameObject* stick = placed(block, "Stick", {0.0f, 0.0f}, {}, {kT.y, kT.y});
    stick->addComponent<ControlGlyph>()->kind = ControlGlyph::Kind::Stick;
    // One glyph stands for the whole D-pad and follows the first slot of MoveUp.
    bindingGlyph(block, "DPad", {BindingDevice::Gamepad, 0, A::MoveUp, 0}, {kT.y + kBlockGap, 0.0f}, {kT.y, kT.y});
}

constexpr Vec2 kKeyCap{kWideCap, kCap};
constexpr Vec2 kPadButton{kCap * 1.25f, kCap * 1.25f};

// There is one gap fewer than there are caps: two pad buttons of 75 take 2 * 75 + 8 = 158. The
// count must be at least 1, as 0 would give a negative width.
Vec2 capsBlock(Vec2 cap, int count) {
    float n = static_cast<float>(count);
    return {n * cap.x + (n - 1.0f) * kCapGap, cap.y};
}

// The first `count` slots of the first player's action, side by side.
void caps(GameObject* block, A action, BindingDevice device, int count) {
    // The same sizes controlsLegend passes to capsBlock; a change to one side alone would leave
    // the block too wide or too narrow.
    Vec2 size = device == BindingDevice::Keyboard ? kKeyCap : kPadButton;
    for (int s = 0; s < count; ++s) {
        Vec2 at{static_cast<float>(s) * (size.x + kCapGap), 0.0f};
        bindingGlyph(block, std::string(engine::controlActionName(action)) + std::to_string(s), {device, 0, action, s},
                     at, size);
    }
}

// An entry: the caption over its glyphs.
// In a row every entry is `height` tall, so the captions line up.
GameObject* entry(GameObject* legend, const Entry& e, LegendShape shape, float top, float height) {
    // The wider of caption and glyphs counts: the keyboard's confirm entry is 170 wide for its
    // caption, though its cap takes only 136.
    Vec2 size{std::max(e.block.x, e.captionWidth), kCaptionHeight + kCapGap + e.block.y};
    if (shape == LegendShape::Row) size.y = height;
    // A column entry hangs from the legend's top left at `top`; a row entry is centred and gets no
    // offset here, since the legend's RowLayout sets the entries side by side.
    GameObject* o = shape == LegendShape::Column ? placed(legend, e.name, {0.0f, 0.0f}, {0.0f, top}, size)
                                                 : placed(legend, e.name, {0.5f, 0.5f}, {}, size);
    GameObject* block = placed(o, "Glyphs", {0.0f, 0.0f}, {0.0f, kCaptionHeight + kCapGap}, e.block);
    e.fill(block);
    engine::Text* text = label(placed(o, "Caption", {0.0f, 0.0f}, {}, {size.x, kCaptionHeight}), e.caption,
                               type::kBody, colors::kMuted);
    text->alignment = engine::TextAlign::Left;
    text->padding = 0.0f;
    text->minSize = type::kCaption;
    return o;
}

}  // namespace

GameObject* bindingGlyph(GameObject* parent, std::string name, const BindingSlot& slot, Vec2 position, Vec2 size) {
    GameObject* o = placed(parent, std::move(name), {0.0f, 0.0f}, position, size);
    auto* glyph = o->addComponent<ControlGlyph>();
    glyph->slot = slot;
    engine::Text* text = valueLabel(filled(o, "Label"), type::kCaption, colors::kText);
    text->padding = 4.0f;
    text->minSize = type::kCaption;
    // Gives the glyph the text it writes the bound name to.
    glyph->label = text;
    return o;
}

GameObject* controlsLegend(GameObject* parent, std::string name, BindingDevice device, LegendShape shape) {
    GameObject* legend = filled(parent, std::move(name));
    bool keys = device == BindingDevice::Keyboard;
    // Must equal the extent of keyboardMove or padMove: 416 by 128 for keys, 2 * 128 + 24 = 280 by
    // 128 for the pad.
    Vec2 move = keys ? Vec2{2.0f * kT.x + kBlockGap, kT.y} : Vec2{2.0f * kT.y + kBlockGap, kT.y};
    // The keyboard's back and confirm show their first key; the pad's back both its buttons.
    const Entry entries[] = {
        {"Move", "Move", 150.0f, move, keys ? keyboardMove : padMove},
        {"Back", "Pause / back", 230.0f, keys ? capsBlock(kKeyCap, 1) : capsBlock(kPadButton, 2),
         keys ? +[](GameObject* b) { caps(b, A::Back, BindingDevice::Keyboard, 1); }
              : +[](GameObject* b) { caps(b, A::Back, BindingDevice::Gamepad, 2); }},
        {"Confirm", "Confirm", 170.0f, keys ? capsBlock(kKeyCap, 1) : capsBlock(kPadButton, 1),
         keys ? +[](GameObject* b) { caps(b, A::Confirm, BindingDevice::Keyboard, 1); }
              : +[](GameObject* b) { caps(b, A::Confirm, BindingDevice::Gamepad, 1); }},
    };
    if (shape == LegendShape::Row) legend->addComponent<RowLayout>()->spacing = 48.0f;
    float top = 0.0f;
    // The move entry is the tallest on either device, so its height, 44 + 8 + 128 = 180, serves
    // for the whole row.
    float height = kCaptionHeight + kCapGap + move.y;
    for (const Entry& e : entries) {
        GameObject* o = entry(legend, e, shape, top, height);
        // Used by the column shape alone. On the keyboard the entries start at 0, 180 + 24 = 204
        // and 204 + 112 + 24 = 340.
        top += rectOf(o).size.y + kBlockGap;
    }
    return legend;
}

}  // namespace screens
