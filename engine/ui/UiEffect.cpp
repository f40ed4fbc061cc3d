#include "engine/ui/UiEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Eases out: fast at first, settling at 1; with an overshoot it swings past 1 and back.
float easeOut(float t, float overshoot) {
    float u = t - 1.0f;
    if (overshoot <= 0.0f) return 1.0f + u * u * u;
    float s = overshoot * 10.0f;  // back easing's usual 1.70158 at an overshoot of about 0.1
    return 1.0f + u * u * ((s + 1.0f) * u + s);
}

}  // namespace

float UiEffect::progress() const {
    if (phase_ == Phase::Idle) return 1.0f;
    float seconds = phase_ == Phase::Showing ? showSeconds : hideSeconds;
    return seconds > 0.0f ? std::clamp(elapsed_ / seconds, 0.0f, 1.0f) : 1.0f;
}

void UiEffect::show() {
    if (!gameObject().activeSelf()) {
        gameObject().setActive(true);  // onEnable begins the show
        if (!playOnEnable) begin(Phase::Showing);
        return;
    }
    if (phase_ == Phase::Hiding) {
        turnAround(Phase::Showing);
    } else if (phase_ == Phase::Idle) {
        begin(Phase::Showing);
    }
}

void UiEffect::hide() {
    if (!gameObject().activeInHierarchy()) {
        gameObject().setActive(false);
        return;
    }
    if (phase_ == Phase::Showing) {
        turnAround(Phase::Hiding);
    } else if (phase_ == Phase::Idle) {
        begin(Phase::Hiding);
    }
}

// A show asked for while hiding (or the reverse) goes back from where the object is, so a
// quick second tap does not make it jump.
void UiEffect::turnAround(Phase phase) {
    float shown = shownAmount();
    begin(phase);
    if (phase == Phase::Hiding) {
        elapsed_ = (1.0f - std::clamp(shown, 0.0f, 1.0f)) * hideSeconds;
    } else {
        // The cubic easing's inverse; close enough for the overshooting one too.
        elapsed_ = (1.0f - std::cbrt(1.0f - std::clamp(shown, 0.0f, 1.0f))) * showSeconds;
    }
    apply();
}

void UiEffect::rewind() {
    if (phase_ != Phase::Idle) begin(phase_);
}

void UiEffect::onEnable() {
    if (playOnEnable) {
        begin(Phase::Showing);
    } else {
        phase_ = Phase::Idle;
        apply();
    }
}

void UiEffect::begin(Phase phase) {
    phase_ = phase;
    elapsed_ = 0.0f;
    begunFrame_ = engine().time().frameCount();
    apply();
}

void UiEffect::update() {
    if (phase_ == Phase::Idle) return;
    // The frame an effect begins in shows its first pose.
    if (engine().time().frameCount() == begunFrame_) return;
    elapsed_ += engine().time().unscaledDeltaTime();
    apply();
    if (progress() >= 1.0f) finish();
}

void UiEffect::finish() {
    Phase ended = phase_;
    phase_ = Phase::Idle;
    if (ended == Phase::Hiding) {
        apply();  // back at rest, so the next show starts clean
        gameObject().setActive(false);
        onHidden.invoke();
    } else {
        onShown.invoke();
    }
}

float UiEffect::shownAmount() const {
    if (phase_ == Phase::Showing) return easeOut(progress(), overshoot);
    if (phase_ == Phase::Hiding) return 1.0f - progress();
    return 1.0f;
}

void UiEffect::apply() {
    auto* rect = getComponent<RectTransform>();
    if (!rect) return;
    float shown = shownAmount();
    rect->scale = scale ? fromScale + (1.0f - fromScale) * shown : 1.0f;
    rect->alpha = fade ? std::clamp(shown, 0.0f, 1.0f) : 1.0f;
    rect->offset = slideFrom * (1.0f - shown);
}

}  // namespace engine
