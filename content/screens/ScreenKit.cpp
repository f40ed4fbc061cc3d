/*
 * Screens are put together here in layers: placed and filled create child objects with a
 * rectangle, plate, valueLabel and icon add one visible component to an object, and the buttons,
 * cards, covers and mission rows combine these. No state is kept; the results live in the object
 * tree, and the returned pointers let the caller wire or adjust them. An object needs its size
 * before tileButton or wideButton is called, since both read it once to lay out their children.
 */
#include "content/screens/ScreenKit.h"

#include <algorithm>
#include <utility>

#include "content/screens/ScreenStyle.h"
#include "content/screens/UiIcon.h"
#include "economy/CompleteMissionScript.h"
#include "economy/MissionScript.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "settings/Localize.h"

namespace screens {

using engine::GameObject;
using engine::Vec2;

// Adds a rectangle when the object has none, so callers can use the result without a null check;
// the object itself must not be null.
engine::RectTransform& rectOf(GameObject* object) {
    auto* rect = object->getComponent<engine::RectTransform>();
    return rect ? *rect : *object->addComponent<engine::RectTransform>();
}

GameObject* placed(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* o = parent->engine().createObject(std::move(name), parent);
    rectOf(o).place(anchor, position, size);
    return o;
}

GameObject* filled(GameObject* parent, std::string name, float inset) {
    GameObject* o = parent->engine().createObject(std::move(name), parent);
    rectOf(o).stretch(inset);
    return o;
}

// Adds a new Image on every call without looking for an existing one, so call it once per object
// and change the returned image afterwards.
engine::Image* plate(GameObject* object, engine::Color color, float radius, float shadow) {
    auto* image = object->addComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = radius;
    image->shadow = shadow;
    return image;
}

engine::Text* valueLabel(GameObject* object, float size, engine::Color color) {
    auto* text = object->addComponent<engine::Text>();
    text->size = size;
    text->color = color;
    // Titles, headings, buttons and the big numbers are bold; running text and captions regular.
    text->weight = size >= type::kButton ? engine::FontWeight::Bold : engine::FontWeight::Regular;
    return text;
}

// The key goes to a Localize component and is not written to the text here. The returned label can
// still be restyled, as tileButton does with its weight.
engine::Text* label(GameObject* object, std::string_view key, float size, engine::Color color) {
    engine::Text* text = valueLabel(object, size, color);
    object->addComponent<Localize>(std::string(key));
    return text;
}

UiIcon* icon(GameObject* object, IconKind kind, engine::Color color) {
    auto* painted = object->addComponent<UiIcon>();
    painted->kind = kind;
    painted->color = color;
    return painted;
}

ButtonLook primaryLook() { return {colors::kPrimary, colors::kPrimaryInk}; }
ButtonLook secondaryLook() { return {colors::kSecondary, colors::kText}; }

namespace {
// Uses only the face colour; the ink is left to the callers, which pass it to the icon and caption
// they add as children.
engine::Button* buttonFace(GameObject* object, ButtonLook look) {
    plate(object, look.face, kButtonRadius, kButtonShadow);
    return object->addComponent<engine::Button>();
}
}  // namespace

engine::Button* iconButton(GameObject* object, IconKind kind, ButtonLook look) {
    engine::Button* button = buttonFace(object, look);
    icon(placed(object, "Icon", {0.5f, 0.5f}, {}, {kIcon, kIcon}), kind, look.ink);
    return button;
}

engine::Button* tileButton(GameObject* object, IconKind kind, std::string_view key, ButtonLook look) {
    engine::Button* button = buttonFace(object, look);
    Vec2 size = rectOf(object).size;
    // A tile 200 tall gets the full 72 unit icon, since 40 % of its height would be 80; a tile 168
    // tall is held to 67.2, which leaves room for the caption.
    float iconSide = std::min(kIcon + 8.0f, size.y * 0.4f);
    icon(placed(object, "Icon", {0.5f, 0.0f}, {0.0f, size.y * 0.16f}, {iconSide, iconSide}), kind, look.ink);
    // The caption is body sized, which valueLabel makes regular, so the bold weight of a button
    // has to be set again here.
    label(placed(object, "Caption", {0.5f, 1.0f}, {0.0f, -size.y * 0.1f}, {size.x - 16.0f, 52.0f}), key,
          type::kBody, look.ink)->weight = engine::FontWeight::Bold;
    return button;
}

engine::Button* wideButton(GameObject* object, IconKind kind, std::string_view key, ButtonLook look) {
    engine::Button* button = buttonFace(object, look);
    Vec2 size = rectOf(object).size;
    // The space above and below the icon is also used on its left, so the height must be at least
    // kIcon or the inset turns negative. A button of 560 by 128 gives an inset of 32, a caption
    // starting at 104 and a caption width of 424.
    float inset = (size.y - kIcon) * 0.5f;
    icon(placed(object, "Icon", {0.0f, 0.5f}, {inset, 0.0f}, {kIcon, kIcon}), kind, look.ink);
    // Centred in the room right of the icon.
    float left = inset + kIcon + 8.0f;
    float width = size.x - left - inset;
    label(placed(object, "Caption", {0.0f, 0.5f}, {left, 0.0f}, {width, 64.0f}), key, type::kButton, look.ink);
    return button;
}

GameObject* panelCard(GameObject* panel, Vec2 size) {
    GameObject* backdrop = filled(panel, "Backdrop");
    plate(backdrop, colors::kBackdrop, 0.0f);
    // The backdrop does not scale with the opening effect, as a shrunken one would leave the
    // screen's edges bare. It is a sibling of the card, so the card's own scaling does not reach
    // it either.
    backdrop->addComponent<engine::UiEffect>()->scale = false;
    GameObject* card = placed(panel, "Card", {0.5f, 0.5f}, {}, size);
    plate(card, colors::kPanel, kPanelRadius, kPanelShadow);
    rectOf(card).growsWithInterface = true;
    // Scales up from 90 % and fades in whenever its panel opens.
    card->addComponent<engine::UiEffect>();
    return card;
}

// The cover becomes a child of the given parent and not of what it locks, so the caller has to
// pass the same anchor, position and size as the locked object.
GameObject* lockCover(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* cover = placed(parent, std::move(name), anchor, position, size);
    rectOf(cover).stacks = true;  // over what it locks, on purpose
    plate(cover, colors::kCover, kButtonRadius)->raycastTarget = true;
    // The pause panel looks this child up by its name to move the lock, so renaming it breaks that
    // lookup.
    icon(placed(cover, "Lock", {0.5f, 0.5f}, {}, {kIcon, kIcon}), IconKind::Lock, colors::kMuted);
    return cover;
}

MissionScript* missionRow(GameObject* parent, std::string name, float top, UnmetMark unmet) {
    constexpr Vec2 kRow{920.0f, 100.0f};
    constexpr float kMark = 64.0f;
    GameObject* row = placed(parent, std::move(name), {0.5f, 0.0f}, {0.0f, top}, kRow);
    plate(row, colors::kPlate, kButtonRadius);
    auto* script = row->addComponent<MissionScript>();
    // The badge ends at 20 + 64 = 84, so the text starts 20 units after it; its width of 792 ends
    // it 24 short of the row's right edge.
    engine::Text* text = valueLabel(placed(row, "txtMission", {0.0f, 0.5f}, {104.0f, 0.0f}, {kRow.x - 128.0f, 64.0f}),
                                    type::kBody, colors::kText);
    text->alignment = engine::TextAlign::Left;
    script->txtMission = text;
    // The mark sits on a round badge at the row's start; the badge stays, the tick or the
    // cross on it changes.
    GameObject* badge = placed(row, "completedMission", {0.0f, 0.5f}, {20.0f, 0.0f}, {kMark, kMark});
    plate(badge, colors::kGround, kMark * 0.5f);
    auto* mark = badge->addComponent<CompleteMissionScript>();
    // Tick and cross share the badge, one over the other, and differ in size: insets of 6 and 10
    // leave 52 and 44 units of the 64.
    mark->checkY = icon(filled(badge, "checkY", 6.0f), IconKind::Tick, colors::kSuccess);
    IconKind unmetIcon = unmet == UnmetMark::Pending ? IconKind::Pending : IconKind::Cross;
    mark->checkX = icon(filled(badge, "checkX", 10.0f), unmetIcon, colors::kMuted);
    // Comes after both marks are assigned, so the row starts as not completed with its two icons
    // already in place.
    mark->changeStatus(false);
    script->completedMission = mark;
    return script;
}

// The panel is hidden before the follow-up runs, so that step can open another panel without both
// being shown. An empty function is allowed and skipped, and the follow-up still runs when the
// panel no longer exists.
void closesPanel(engine::Button* button, engine::GameObject* panel, std::function<void()> then) {
    button->backAction = true;
    engine::Ref<engine::GameObject> self(panel);
    button->onClick.addListener([self, then = std::move(then)] {
        if (engine::GameObject* p = self.get()) p->setActive(false);
        if (then) then();
    });
}

}  // namespace screens
