#pragma once
// The UI's input: pointers reach the canvases before the game (the on-screen sticks get
// only what no visible UI target takes), and keys move a focus between widgets.
//
// Made by the app after the InputSystem (or by a test); it registers itself as the engine's
// UiSystem service and as the input system's pointer filter, and must not outlive either.
// Without an input system it routes nothing, but the canvases still draw.
//
// Pointer: a press on a widget presses it; the release clicks it when it is over the same
// widget. A press on a panel (or any other target) is taken and does nothing.
// Keys: either player's move keys or pad buttons (arrows, WASD, the D-pad) move the focus
// (inside the topmost visible panel when one is shown), a confirm (Enter, the pad's A)
// submits the focused widget, a back (Escape, the pad's B or Start) or Android's back clicks
// the topmost visible back-action button. The bindings are the input system's. The mouse wheel scrolls the
// scroll view under the mouse.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

class Engine;
class InputSystem;
class Button;

class UiSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    TextMeasure& textMeasure() { return *measure_; }
    void setTextMeasure(std::unique_ptr<TextMeasure> measure);

    // How much bigger than designed the panels marked to grow are drawn (1 to 2): the player's
    // interface scale. Each grows only as far as the safe area leaves room.
    float interfaceScale() const { return interfaceScale_; }
    void setInterfaceScale(float k) { interfaceScale_ = std::clamp(k, 1.0f, 2.0f); }

    Selectable* focused() const { return focused_.get(); }
    void setFocus(Selectable* widget) { focused_ = widget; }

    // Called by the input system with each pointer event; true when the UI took it.
    bool handlePointer(const PointerEvent& event, Vec2 output);
    // Called once per frame after the input system's frame start.
    void handleKeys();

    // The widgets focus may move to now, topmost first.
    std::vector<Selectable*> focusCandidates(Vec2 output);
    // The topmost visible, interactable back-action button.
    Button* backButton(Vec2 output);

    // The ring drawn around the focused widget: white, apart from the widget by a dark gap.
    static void paintFocus(DrawList& list, const UiFrame& frame, int sortingOrder);

private:
    struct Press {
        PointerId id = kMousePointer;
        Ref<Selectable> widget;
        Ref<ScrollView> scroll;
        Vec2 start;
        bool dragging = false;
    };
    Press* findPress(PointerId id);
    bool pointerDown(const PointerEvent& event, Vec2 output);
    void pointerMove(Press& press, const PointerEvent& event, Vec2 output);
    void pointerUp(Press press, const PointerEvent& event, Vec2 output);
    void cancelPress(const Press& press, const PointerEvent& event);
    void moveFocus(Vec2 direction, Vec2 output);
    void scrollWithWheel(Vec2 output);

    Engine& engine_;
    InputSystem* input_;
    std::unique_ptr<TextMeasure> measure_;
    float interfaceScale_ = 1.0f;
    Ref<Selectable> focused_;
    std::vector<Press> presses_;
};

}  // namespace engine
