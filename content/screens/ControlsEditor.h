#pragma once
// The controls page's logic: which device (keyboard or gamepad) and which player it shows,
// and the new binding being waited for. A press on a slot asks the input system for the next
// key or button; what comes is bound, stored and in use at once, unless another action holds
// it, which is refused with a message naming that player and action. A second press on the
// waiting slot, or leaving the page, stops the wait.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/ControlBindings.h"
#include "engine/input/InputSystem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ControlGlyph;

class ControlsEditor : public engine::Component {
public:
    ControlsEditor() { ignoreContacts(); }

    struct SlotView {
        engine::Ref<engine::Image> face;
        engine::Ref<ControlGlyph> glyph;
    };
    std::array<std::array<SlotView, engine::kBindingSlots>, engine::kControlActions.size()> slots;
    // Keyboard, gamepad, player 1, player 2.
    std::array<engine::Ref<engine::Image>, 4> tabs;
    // The slot captions over the two columns' slots ("First key" / "First button" and so on).
    std::array<engine::Ref<engine::Text>, 2 * engine::kBindingSlots> slotHeadings;
    engine::Ref<engine::Text> message;

    void showDevice(engine::BindingDevice device);
    void showPlayer(int player);
    void clickSlot(engine::ControlAction action, int slot);
    void restoreDefaults();

    engine::BindingDevice device() const { return device_; }
    int player() const { return player_; }
    std::optional<engine::BindingSlot> waiting() const { return waiting_; }

    void start() override { refresh(); }
    void update() override;
    void onDisable() override { stopWaiting(); }

    // The language table's key of an action's caption ("Move up", "Confirm").
    static const char* captionKey(engine::ControlAction action);
    // "Player 2: Move up", in the current language.
    static std::string holderName(const engine::BindingSlot& slot);

private:
    engine::InputSystem* input() const;
    void take(const engine::BindingSlot& at, const engine::InputSystem::Captured& captured);
    void stopWaiting();
    void say(std::string text);
    void refresh();

    engine::BindingDevice device_ = engine::BindingDevice::Keyboard;
    int player_ = 0;
    std::optional<engine::BindingSlot> waiting_;
};
