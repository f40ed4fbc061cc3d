/*
 * Routes pointer events and keys to the widgets and scroll views of the canvases. Each pointer
 * that goes down on a UI target gets a Press, which remembers the widget and scroll view found
 * there until the release, so later events go to them wherever the pointer moves. Keys, gamepad
 * actions and the wheel are read in an input hook, and drive the back button, the focused widget
 * and the scrolling. Both paths find what is on top through the same topmost-first target search,
 * and the object must be registered as the engine's service for the hook to reach it.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

// An object counts as within itself, so a hit on the widget and a hit on one of its children are
// treated alike.
bool within(const GameObject& object, const GameObject& ancestor) {
    return &object == &ancestor || object.isChildOf(ancestor);
}

}  // namespace

UiSystem::UiSystem(Engine& engine)
    : engine_(engine), input_(engine.service<InputSystem>()), measure_(std::make_unique<TextMeasure>()) {
    engine.setService<UiSystem>(this);
    if (input_) {
        // The filter captures this, so the destructor has to take it off again.
        input_->setPointerFilter([this](const PointerEvent& event, Vec2 output) { return handlePointer(event, output); });
    }
    // After the input system's own hook (made first), so this frame's keys are in.
    Engine* owner = &engine;
    // The hook holds the engine and looks the service up on each call, so it does nothing once
    // this system has gone and the destructor has cleared the service.
    engine.addInputHook([owner] {
        if (UiSystem* ui = owner->service<UiSystem>()) ui->handleKeys();
    });
}

UiSystem::~UiSystem() {
    // input_ is only followed if the engine still has that same input system; otherwise the
    // pointer may be stale.
    if (input_ && engine_.service<InputSystem>() == input_) input_->setPointerFilter({});
    if (engine_.service<UiSystem>() == this) engine_.setService<UiSystem>(nullptr);
}

void UiSystem::setTextMeasure(std::unique_ptr<TextMeasure> measure) {
    // A null is ignored, so the measure made in the constructor stays in place.
    if (measure) measure_ = std::move(measure);
}

// ---- pointer ----

UiSystem::Press* UiSystem::findPress(PointerId id) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [id](const Press& p) { return p.id == id; });
    return it == presses_.end() ? nullptr : &*it;
}

// Returns whether the UI takes the event. A pointer whose press hit nothing has no Press, so its
// moves and its release are declined too.
bool UiSystem::handlePointer(const PointerEvent& event, Vec2 output) {
    Press* press = findPress(event.id);
    switch (event.phase) {
        case PointerPhase::Down:
            if (press) {  // a second press without a release: the first one is dropped
                if (Selectable* widget = press->widget.get()) widget->pointerCancel();
                std::erase_if(presses_, [&event](const Press& p) { return p.id == event.id; });
            }
            return pointerDown(event, output);
        case PointerPhase::Move:
            if (!press) return false;
            pointerMove(*press, event, output);
            return true;
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            if (!press) return false;
            // Copied and erased before the handlers run: a click can run any listener, and by then
            // the press is already out of the list and no reference into it is needed.
            Press ended = *press;
            std::erase_if(presses_, [&event](const Press& p) { return p.id == event.id; });
            if (event.phase == PointerPhase::Cancel) {
                cancelPress(ended, event);
            } else {
                pointerUp(ended, event, output);
            }
            return true;
        }
    }
    return false;
}

bool UiSystem::pointerDown(const PointerEvent& event, Vec2 output) {
    std::optional<UiTarget> hit = uiRaycast(engine_, event.position, output);
    if (!hit) return false;
    Press press;
    press.id = event.id;
    press.start = event.position;
    // The scroll view is remembered even when a widget was hit, since the press may still turn
    // into a drag.
    press.scroll = hit->object->getComponentInParent<ScrollView>();
    if (ScrollView* scroll = press.scroll.get(); scroll && !scroll->enabled()) press.scroll = nullptr;
    if (auto* widget = hit->object->getComponent<Selectable>(); widget && widget->enabled()) {
        press.widget = widget;
        // A disabled slider does not keep the drag, so the view around it can still be scrolled
        // from there.
        if (widget->keepsDrags() && widget->interactable) press.scroll = nullptr;
        widget->pointerDown(hit->frame, event.position);
    }
    // Recorded even with neither widget nor scroll view: a press on a bare panel is still taken
    // and does not reach what lies behind the UI.
    presses_.push_back(press);
    return true;
}

void UiSystem::pointerMove(Press& press, const PointerEvent& event, Vec2 output) {
    ScrollView* scroll = press.scroll.get();
    if (scroll && !press.dragging) {
        std::optional<UiFrame> frame = Canvas::locate(scroll->gameObject(), output);
        // The threshold is in reference units and the positions in pixels: 12 units at a scale of
        // 1.5 make 18 pixels.
        float threshold = scroll->dragThreshold * (frame ? frame->scale : 1.0f);
        if (Vec2::distance(event.position, press.start) >= threshold) {
            press.dragging = true;
            // Cancelling and forgetting the widget is what keeps the release from clicking it.
            if (Selectable* widget = press.widget.get()) widget->pointerCancel();
            press.widget = nullptr;
            // The drag begins at the press position and the block below passes the current one in
            // the same call, so the distance covered before the threshold is not lost.
            scroll->beginDrag(press.start);
        }
    }
    if (press.dragging && scroll) {
        std::optional<UiFrame> frame = Canvas::locate(scroll->gameObject(), output);
        scroll->drag(event.position, frame ? frame->scale : 1.0f);
        return;
    }
    if (Selectable* widget = press.widget.get()) {
        if (std::optional<UiFrame> frame = Canvas::locate(widget->gameObject(), output)) {
            widget->pointerDrag(*frame, event.position);
        }
    }
}

void UiSystem::pointerUp(Press press, const PointerEvent& event, Vec2 output) {
    if (ScrollView* scroll = press.scroll.get(); scroll && press.dragging) {
        scroll->endDrag(event.position);
        return;
    }
    Selectable* widget = press.widget.get();
    if (!widget) return;
    std::optional<UiFrame> frame = Canvas::locate(widget->gameObject(), output);
    // The widget may have been disabled, hidden or removed from its canvas while held; it then
    // loses its pressed state without a click.
    if (!widget->isActiveAndEnabled() || !frame) {
        widget->pointerCancel();
        return;
    }
    // A fresh raycast, not a test against the widget's rectangle: if something else now covers the
    // widget, the release does not count as inside.
    std::optional<UiTarget> hit = uiRaycast(engine_, event.position, output);
    bool inside = hit && within(*hit->object, widget->gameObject());
    widget->pointerUp(*frame, event.position, inside);
}

void UiSystem::cancelPress(const Press& press, const PointerEvent& event) {
    if (ScrollView* scroll = press.scroll.get(); scroll && press.dragging) {
        scroll->endDrag(event.position);
        // Comes after endDrag() so that no speed is left and a cancelled drag does not glide on.
        scroll->stop();
    }
    if (Selectable* widget = press.widget.get()) widget->pointerCancel();
}

// ---- keys ----

void UiSystem::handleKeys() {
    if (!input_) return;
    input_->beginFrame();
    Vec2 output = input_->outputSize();
    scrollWithWheel(output);
    using A = ControlAction;
    // Back goes first and uses up the frame's other keys, even when no back button is visible.
    if (input_->getKeyDown("ac back") || input_->actionDown(A::Back)) {
        if (Button* back = backButton(output)) back->submit();
        return;
    }
    bool submit = input_->actionDown(A::Confirm);
    // Opposite directions held down in the same frame cancel out to 0.
    int horizontal = (input_->actionDown(A::MoveRight) ? 1 : 0) - (input_->actionDown(A::MoveLeft) ? 1 : 0);
    int vertical = (input_->actionDown(A::MoveDown) ? 1 : 0) - (input_->actionDown(A::MoveUp) ? 1 : 0);
    if (!submit && horizontal == 0 && vertical == 0) return;
    // A focus that went away, or that a panel now covers, is dropped.
    Selectable* focus = focused_.get();
    if (focus) {
        std::vector<Selectable*> candidates = focusCandidates(output);
        // With the focus dropped, a confirm in this frame presses nothing, while a direction picks
        // a first focus anew.
        if (std::find(candidates.begin(), candidates.end(), focus) == candidates.end()) focused_ = focus = nullptr;
    }
    if (focus && submit) {
        focus->submit();
        return;
    }
    // The widget is offered left and right first; only if it declines does the focus move.
    if (horizontal != 0 && focus && focus->stepValue(horizontal)) return;
    if (horizontal != 0 || vertical != 0) {
        moveFocus({static_cast<float>(horizontal), static_cast<float>(vertical)}, output);
    }
}

// The wheel scrolls the scroll view under the mouse; a sideways-only view takes the wheel's
// turns sideways too.
void UiSystem::scrollWithWheel(Vec2 output) {
    Vec2 turns = input_->wheel();
    if (turns.x == 0.0f && turns.y == 0.0f) return;
    std::optional<UiTarget> hit = uiRaycast(engine_, input_->mousePosition(), output);
    ScrollView* scroll = hit ? hit->object->getComponentInParent<ScrollView>() : nullptr;
    if (!scroll || !scroll->enabled()) return;
    Vec2 move{-turns.x, turns.y};
    // One turn of {0, 1} on a sideways-only view becomes {1, 0}, which scrollBy() receives as
    // {120, 0}.
    if (!scroll->vertical && move.x == 0.0f) move = {move.y, 0.0f};
    // Ends a running glide, so that it does not add to the wheel's step.
    scroll->stop();
    scroll->scrollBy(move * ScrollView::kWheelStep);
}

std::vector<Selectable*> UiSystem::focusCandidates(Vec2 output) {
    std::vector<UiTarget> targets = uiTargets(engine_, output);
    const GameObject* topPanel = nullptr;
    // Targets come topmost first, so the first panel met is the one in front; widgets outside it
    // are left out below, which keeps the focus from moving behind an open panel.
    for (const UiTarget& target : targets) {
        if (target.object->getComponent<Panel>()) {
            topPanel = target.object;
            break;
        }
    }
    std::vector<Selectable*> out;
    for (const UiTarget& target : targets) {
        auto* widget = target.object->getComponent<Selectable>();
        if (!widget || !widget->enabled() || !widget->interactable || !widget->navigable) continue;
        if (topPanel && !within(*target.object, *topPanel)) continue;
        out.push_back(widget);
    }
    return out;
}

void UiSystem::moveFocus(Vec2 direction, Vec2 output) {
    std::vector<Selectable*> candidates = focusCandidates(output);
    if (candidates.empty()) return;
    Selectable* current = focused_.get();
    // Empty when nothing is focused or when the focused widget cannot be located; both cases start
    // again from the first focus.
    std::optional<UiFrame> from = current ? Canvas::locate(current->gameObject(), output) : std::nullopt;
    if (!from) {
        // First focus: the widget nearest the top left, reading order.
        auto key = [&output](Selectable* w) {
            std::optional<UiFrame> f = Canvas::locate(w->gameObject(), output);
            Vec2 c = f ? f->pixels().center() : Vec2{};
            // Pairs compare y first, so x decides only between centres at exactly the same height.
            return std::pair{c.y, c.x};
        };
        focused_ = *std::min_element(candidates.begin(), candidates.end(),
                                     [&key](Selectable* a, Selectable* b) { return key(a) < key(b); });
        return;
    }
    Vec2 origin = from->pixels().center();
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* widget : candidates) {
        if (widget == current) continue;
        std::optional<UiFrame> f = Canvas::locate(widget->gameObject(), output);
        if (!f) continue;
        Vec2 d = f->pixels().center() - origin;
        float along = Vec2::dot(d, direction);
        // Skips widgets behind, level with or less than about half a pixel ahead of the current
        // one.
        if (along <= 0.5f) continue;
        float across = std::fabs(direction.x != 0.0f ? d.y : d.x);
        // Straight ahead wins over off to the side.
        float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = widget;
        }
    }
    // With nothing in that direction the focus stays where it is; it does not wrap around.
    if (best) focused_ = best;
}

// The topmost usable back button answers, so of several stacked screens the one in front closes
// first.
Button* UiSystem::backButton(Vec2 output) {
    for (const UiTarget& target : uiTargets(engine_, output)) {
        auto* button = target.object->getComponent<Button>();
        if (button && button->enabled() && button->backAction && button->interactable) return button;
    }
    return nullptr;
}

void UiSystem::paintFocus(DrawList& list, const UiFrame& frame, int sortingOrder) {
    // A white band with a dark gap between it and the widget: no plate, rim or highlight of
    // the screens looks like it, so the focus never reads as decoration (nor the other way).
    constexpr float kRing = 6.0f;  // reference units
    constexpr float kGap = 4.0f;
    constexpr float kRadius = 22.0f;
    Rect pixels = frame.pixels();
    auto band = [&](float outset, Color color) {
        ShapeItem item;
        item.kind = ShapeKind::RoundedBox;
        item.space = DrawSpace::Screen;
        item.center = pixels.center();
        // The outset applies on both sides, hence the 2: at scale 1.5 the outer band's outset of
        // 10 adds 30 pixels to the width and height.
        item.size = pixels.size() + Vec2{2.0f, 2.0f} * (outset * frame.scale);
        item.cornerRadius = (kRadius + outset) * frame.scale;
        item.color = color;
        item.sortingOrder = sortingOrder;
        item.clip = frame.clip;
        list.add(item);
    };
    int alpha = static_cast<int>(255.0f * frame.alpha);
    // White goes first, 10 units out, then the dark box 4 units out on top of it, leaving 6 units
    // of white showing. Both share one sortingOrder, so the order of these calls matters.
    band(kGap + kRing, Color::rgba8(0xFF, 0xFF, 0xFF, alpha));
    band(kGap, Color::rgba8(0x14, 0x12, 0x1F, alpha));
}

}  // namespace engine
