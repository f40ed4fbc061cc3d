// The controls page: two columns of three actions, each with its two slots, under the device
// and player tabs; a slot shows what is bound there as its glyph and, pressed, waits for the
// next key or button.
#include "content/screens/ControlsPanel.h"

#include <string>
#include <utility>

#include "content/screens/ControlGlyph.h"
#include "content/screens/ControlsEditor.h"
#include "content/screens/ControlsLegend.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCard{1720.0f, 944.0f};
constexpr float kInset = 48.0f;
constexpr Vec2 kTab{300.0f, 120.0f};
constexpr float kTabsTop = 136.0f;
constexpr float kCaption = 240.0f;
constexpr Vec2 kSlot{240.0f, 120.0f};
// The tabs end at 136 + 120 = 256, so the headings start at 272 and, being 40 high, end at 312,
// where the rows begin.
constexpr float kHeadingsTop = kTabsTop + kTab.y + 16.0f;
constexpr float kRowsTop = kHeadingsTop + 40.0f;
constexpr float kRowStep = kSlot.y + kGap;
// A caption and two slots, with a gap before each slot. The headings and addSlot repeat this
// layout, so the three must agree.
constexpr float kColumnWidth = kCaption + 2.0f * (kGap + kSlot.x);
constexpr Vec2 kGlyph{208.0f, 72.0f};

// Runs `action` on the editor at each press. The listener holds a Ref and looks it up every time,
// so a press does nothing when the Ref gives null.
template <class Action>
void onClick(engine::Button* button, ControlsEditor* editor, Action action) {
    engine::Ref<ControlsEditor> ref(editor);
    button->onClick.addListener([ref, action] {
        if (ControlsEditor* e = ref.get()) action(*e);
    });
}

// A text-only button; its plate is the editor's to colour.
engine::Image* tab(GameObject* card, const char* name, float x, const char* key, ControlsEditor* editor,
                   void (*action)(ControlsEditor&)) {
    GameObject* o = placed(card, name, {0.0f, 0.0f}, {x, kTabsTop}, kTab);
    // The plate is returned for the editor's tabs array; refresh recolours it to mark the chosen
    // tab.
    engine::Image* face = plate(o, colors::kSecondary, kButtonRadius, kButtonShadow);
    label(filled(o, "Caption", 12.0f), key, type::kButton, colors::kText);
    onClick(o->addComponent<engine::Button>(), editor, action);
    return face;
}

// The array order is fixed: keyboard, gamepad, player 1, player 2, as ControlsEditor::refresh
// reads it by index.
void addTabs(GameObject* card, ControlsEditor* editor) {
    using engine::BindingDevice;
    float x = kInset;
    editor->tabs[0] = tab(card, "btnControlsKeyboard", x, "Keyboard", editor,
                          [](ControlsEditor& e) { e.showDevice(BindingDevice::Keyboard); });
    editor->tabs[1] = tab(card, "btnControlsGamepad", x + kTab.x + kGap, "Gamepad", editor,
                          [](ControlsEditor& e) { e.showDevice(BindingDevice::Gamepad); });
    // Works back from the card's right inset, so that the second player tab ends at 1720 - 48 =
    // 1672.
    float right = kCard.x - kInset - 2.0f * kTab.x - kGap;
    // Players count from 0 in the editor, so the tab for player 1 passes 0.
    editor->tabs[2] = tab(card, "btnControlsPlayer1", right, "Player 1", editor, [](ControlsEditor& e) { e.showPlayer(0); });
    editor->tabs[3] =
        tab(card, "btnControlsPlayer2", right + kTab.x + kGap, "Player 2", editor, [](ControlsEditor& e) { e.showPlayer(1); });
}

float columnLeft(int column) {
    // What two columns leave of the card's inner width goes between them, which puts the second
    // column's right edge on the right inset. A wider gap or slot shrinks this, and below zero the
    // columns would overlap.
    float spare = kCard.x - 2.0f * kInset - 2.0f * kColumnWidth;
    return kInset + static_cast<float>(column) * (kColumnWidth + spare);
}

void addSlot(GameObject* row, ControlsEditor* editor, engine::ControlAction action, int slot) {
    std::string name = "btnBind" + std::string(engine::controlActionName(action)) + std::to_string(slot);
    GameObject* o = placed(row, name, {0.0f, 0.5f}, {kCaption + kGap + static_cast<float>(slot) * (kSlot.x + kGap), 0.0f},
                           kSlot);
    // Filed under the action's enum value, while refresh takes row `a` to be kControlActions[a].
    // The two orders must match, or a button would show one action and bind another.
    ControlsEditor::SlotView& view = editor->slots[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)];
    view.face = plate(o, colors::kSecondary, kButtonRadius, kButtonShadow);
    // Keyboard and player 0 are only starting values; refresh overwrites the slot with the page's
    // device and player. The glyph is centred: (240 - 208) / 2 = 16 from the sides and (120 - 72)
    // / 2 = 24 from top and bottom.
    GameObject* glyph = bindingGlyph(o, "Glyph", {engine::BindingDevice::Keyboard, 0, action, slot},
                                     (kSlot - kGlyph) * 0.5f, kGlyph);
    view.glyph = glyph->getComponent<ControlGlyph>();
    engine::Ref<ControlsEditor> ref(editor);
    // Captures the action and the slot but no device or player: clickSlot adds those the page
    // shows at the time of the press.
    o->addComponent<engine::Button>()->onClick.addListener([ref, action, slot] {
        if (ControlsEditor* e = ref.get()) e->clickSlot(action, slot);
    });
}

void addRows(GameObject* card, ControlsEditor* editor) {
    for (int column = 0; column < 2; ++column) {
        for (int s = 0; s < engine::kBindingSlots; ++s) {
            // The column's left edge plus the slot's offset within its row, so each heading stands
            // right over its slots.
            float x = columnLeft(column) + kCaption + kGap + static_cast<float>(s) * (kSlot.x + kGap);
            engine::Text* heading = valueLabel(placed(card, "txtSlotHeading" + std::to_string(column) + std::to_string(s),
                                                      {0.0f, 0.0f}, {x, kHeadingsTop}, {kSlot.x, 40.0f}),
                                               type::kCaption, colors::kMuted);
            // Column first, then slot: with two slots, the second column's first heading has index
            // 2. The editor finds the slot again by the remainder.
            editor->slotHeadings[static_cast<std::size_t>(column * engine::kBindingSlots + s)] = heading;
        }
    }
    std::size_t index = 0;
    for (engine::ControlAction action : engine::kControlActions) {
        // Three actions to a column: index 4 goes to the right column and, as 4 % 3 = 1, to its
        // second row. A seventh action would land on top of the fourth, so a longer action list
        // needs a new layout here.
        int column = index < 3 ? 0 : 1;
        float top = kRowsTop + static_cast<float>(index % 3) * kRowStep;
        GameObject* row = placed(card, "Row" + std::string(engine::controlActionName(action)), {0.0f, 0.0f},
                                 {columnLeft(column), top}, {kColumnWidth, kSlot.y});
        engine::Text* caption = label(placed(row, "Caption", {0.0f, 0.5f}, {}, {kCaption, 60.0f}),
                                      ControlsEditor::captionKey(action), type::kBody, colors::kText);
        caption->alignment = engine::TextAlign::Left;
        caption->minSize = type::kCaption;
        for (int s = 0; s < engine::kBindingSlots; ++s) addSlot(row, editor, action, s);
        ++index;
    }
}

}  // namespace

GameObject* buildControlsPanel(GameObject* canvas, std::function<void()> onBack) {
    GameObject* panel = filled(canvas, "ControlsPanel");
    panel->addComponent<engine::Panel>();
    GameObject* card = panelCard(panel, kCard);
    // Made before the tabs and rows, which fill its arrays and keep a Ref to it in their
    // listeners.
    auto* editor = card->addComponent<ControlsEditor>();
    label(placed(card, "txtControls", {0.5f, 0.0f}, {0.0f, 32.0f}, {kCard.x - 2.0f * kInset, 96.0f}), "CONTROLS",
          type::kHeading, colors::kText);
    addTabs(card, editor);
    addRows(card, editor);

    // Ten units below the third row. The line ends at 734 + 2 * kGap and the bottom buttons start
    // at 944 - 32 - 120 = 792, so a kGap above 29 would make them overlap.
    float messageTop = kRowsTop + 2.0f * kRowStep + kSlot.y + 10.0f;
    engine::Text* message = valueLabel(placed(card, "txtControlsMessage", {0.5f, 0.0f}, {0.0f, messageTop},
                                              {kCard.x - 2.0f * kInset, 52.0f}),
                                       type::kBody, colors::kHighlight);
    message->minSize = type::kCaption;
    // Until this is set, the editor's messages go nowhere, because say skips a missing text.
    editor->message = message;

    constexpr Vec2 kBottom{400.0f, 120.0f};
    // Each bottom button is shifted from the middle by half a button and half a gap, in opposite
    // directions, so the pair is centred with kGap between them.
    GameObject* defaults = placed(card, "btnControlsDefaults", {0.5f, 1.0f}, {-(kBottom.x + kGap) * 0.5f, -32.0f}, kBottom);
    onClick(wideButton(defaults, IconKind::Restart, "Defaults", secondaryLook()), editor,
            [](ControlsEditor& e) { e.restoreDefaults(); });
    GameObject* back = placed(card, "btnControlsBack", {0.5f, 1.0f}, {(kBottom.x + kGap) * 0.5f, -32.0f}, kBottom);
    closesPanel(wideButton(back, IconKind::Back, "Back", secondaryLook()), panel, std::move(onBack));
    return panel;
}

}  // namespace screens
