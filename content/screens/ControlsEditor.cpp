/*
 * Turns presses on the controls page's tabs and slots into changed bindings. clickSlot records the
 * slot in waiting_ and starts a capture in the input system; update polls for the result and
 * passes one from the right device to take, which tries it on a copy of the bindings and puts that
 * copy in use and in store if the bind succeeds. waiting_ and the capture belong together, so
 * giving up a wait goes through stopWaiting. refresh then writes device_, player_ and waiting_ out
 * to the tabs, glyphs, slot plates and headings.
 */
#include "content/screens/ControlsEditor.h"

#include <string_view>

#include "content/screens/ControlGlyph.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "settings/Localization1.h"
#include "settings/StoredControls.h"

namespace {

using engine::BindingDevice;
using engine::BindResult;
using engine::ControlAction;

// The table's text for `key` with "{0}" replaced by `value`.
std::string filled(std::string_view key, const std::string& value) {
    std::string text = Localization1::Get(key);
    // Replaces the first marker alone; a text without "{0}" comes back unchanged.
    if (std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

const char* ControlsEditor::captionKey(ControlAction action) {
    switch (action) {
        case ControlAction::MoveUp: return "Move up";
        case ControlAction::MoveDown: return "Move down";
        case ControlAction::MoveLeft: return "Move left";
        case ControlAction::MoveRight: return "Move right";
        case ControlAction::Back: return "Pause / back";
        case ControlAction::Confirm: return "Confirm";
    }
    // Reached by a value outside the enumerators, since the switch has no default.
    return "Confirm";
}

std::string ControlsEditor::holderName(const engine::BindingSlot& slot) {
    return Localization1::Get(slot.player == 0 ? "Player 1" : "Player 2") + ": " +
           Localization1::Get(captionKey(slot.action));
}

engine::InputSystem* ControlsEditor::input() const { return engine().service<engine::InputSystem>(); }

void ControlsEditor::showDevice(BindingDevice device) {
    // The wait names a slot of the device being left, so it ends before device_ changes; otherwise
    // the next key could bind a slot that no longer shows.
    stopWaiting();
    say({});
    device_ = device;
    refresh();
}

void ControlsEditor::showPlayer(int player) {
    stopWaiting();
    say({});
    // Anything but 1 counts as the first player, which keeps player_ at 0 or 1.
    player_ = player == 1 ? 1 : 0;
    refresh();
}

void ControlsEditor::clickSlot(ControlAction action, int slot) {
    engine::BindingSlot at{device_, player_, action, slot};
    // An empty waiting_ equals no slot, so this holds for the waiting slot alone. A press on
    // another slot during a wait moves the wait there.
    if (waiting_ == at) {
        stopWaiting();
        say({});
    } else if (engine::InputSystem* in = input()) {
        waiting_ = at;
        in->beginCapture();
        say(filled(device_ == BindingDevice::Keyboard ? "Press a key for {0}" : "Press a button for {0}",
                   Localization1::Get(captionKey(action))));
    }
    refresh();
}

void ControlsEditor::restoreDefaults() {
    stopWaiting();
    say({});
    // The whole set is replaced, for both devices and both players, not just the page in view.
    if (engine::InputSystem* in = input()) in->setBindings(engine::ControlBindings::defaults());
    StoredControls::store(engine::ControlBindings::defaults());
    refresh();
}

void ControlsEditor::update() {
    engine::InputSystem* in = input();
    if (waiting_ && in) {
        if (std::optional<engine::InputSystem::Captured> captured = in->takeCaptured()) {
            if (captured->device == waiting_->device) {
                take(*waiting_, *captured);
            } else {
                // The unwanted capture has been taken, so a new one is requested while waiting_
                // stays as it is.
                in->beginCapture();  // a key on the gamepad page, or a button on the keyboard page
            }
        }
    }
    refresh();
}

void ControlsEditor::take(const engine::BindingSlot& at, const engine::InputSystem::Captured& captured) {
    // Cleared before the outcome is known, so a refused key ends the wait too and the slot has to
    // be pressed again. The capture was already taken, so there is none to cancel.
    waiting_.reset();
    engine::InputSystem* in = input();
    if (!in) return;
    // A copy, so a refused bind leaves the bindings in use untouched.
    engine::ControlBindings bindings = in->bindings();
    BindResult result = at.device == BindingDevice::Keyboard ? bindings.bindKey(at, captured.key)
                                                              : bindings.bindButton(at, captured.button);
    if (result.outcome == BindResult::Outcome::Taken && result.holder) {
        say(filled("Already used by {0}", holderName(*result.holder)));
        return;
    }
    if (result.outcome != BindResult::Outcome::Bound) return;
    in->setBindings(bindings);
    StoredControls::store(bindings);
    say({});
}

void ControlsEditor::stopWaiting() {
    if (!waiting_) return;
    waiting_.reset();
    if (engine::InputSystem* in = input()) in->cancelCapture();
}

void ControlsEditor::say(std::string text) {
    if (engine::Text* t = message.get()) t->setText(std::move(text));
}

void ControlsEditor::refresh() {
    bool keys = device_ == BindingDevice::Keyboard;
    // In the order of tabs: the gamepad page for player 2 gives false, true, false, true.
    const std::array<bool, 4> chosen{keys, !keys, player_ == 0, player_ == 1};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (engine::Image* tab = tabs[i].get()) tab->color = chosen[i] ? screens::colors::kPrimary : screens::colors::kSecondary;
    }
    for (std::size_t a = 0; a < slots.size(); ++a) {
        for (int s = 0; s < engine::kBindingSlots; ++s) {
            engine::BindingSlot at{device_, player_, engine::kControlActions[a], s};
            const SlotView& view = slots[a][static_cast<std::size_t>(s)];
            // Rewritten on each refresh, so changing device or player points the same glyph at
            // another binding.
            if (ControlGlyph* glyph = view.glyph.get()) glyph->slot = at;
            if (engine::Image* face = view.face.get()) {
                face->color = waiting_ == at ? screens::colors::kHighlight : screens::colors::kSecondary;
            }
        }
    }
    const char* headings[2][2] = {{"First key", "Second key"}, {"First button", "Second button"}};
    for (std::size_t i = 0; i < slotHeadings.size(); ++i) {
        if (engine::Text* t = slotHeadings[i].get()) {
            // The index runs over both columns: with two slots per action, heading 2 is the second
            // column's first slot, and 2 % 2 picks the "First" text again.
            t->setText(Localization1::Get(headings[keys ? 0 : 1][i % engine::kBindingSlots]));
        }
    }
}
