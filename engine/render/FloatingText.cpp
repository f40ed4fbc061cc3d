#include "engine/render/FloatingText.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"

namespace engine {

float FloatingText::riseAt(float fraction) {
    // Eases out: quick at first, settling at the top.
    float t = std::clamp(fraction, 0.0f, 1.0f);
    return 1.0f - (1.0f - t) * (1.0f - t);
}

float FloatingText::scaleAt(float fraction) {
    float t = std::clamp(fraction, 0.0f, 1.0f);
    if (t >= kPopFraction) return 1.0f;
    // Up to the pop's size in the first half of the pop, back to normal in the second.
    float half = kPopFraction * 0.5f;
    float k = t < half ? t / half : (kPopFraction - t) / half;
    return 1.0f + (kPopScale - 1.0f) * k;
}

float FloatingText::opacityAt(float fraction) {
    // Fully visible for the first half, then fades to nothing.
    float t = std::clamp(fraction, 0.0f, 1.0f);
    return t <= 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
}

void FloatingText::play(float riseUnits, float seconds) {
    if (!text_) text_ = getComponent<TextRenderer>();
    TextRenderer* text = text_.get();
    if (!text) {
        Log::error("FloatingText on '" + gameObject().name() + "' has no TextRenderer to move.");
        return;
    }
    // A restart keeps the original look and place rather than the half-faded, risen one.
    if (playing_) {
        transform().setPosition(start_);
    } else {
        color_ = text->color();
        height_ = text->height();
    }
    text->setEnabled(true);
    start_ = transform().position();
    rise_ = riseUnits;
    seconds_ = std::max(seconds, 1e-3f);
    elapsed_ = 0.0f;
    playing_ = true;
    apply(*text);
}

float FloatingText::riseAfter(float seconds) const {
    if (!playing_) return kDefaultRise * riseAt(std::max(seconds, 0.0f) / kDefaultSeconds);
    float now = riseAt(elapsed_ / seconds_);
    float then = riseAt((elapsed_ + std::max(seconds, 0.0f)) / seconds_);
    return rise_ * (then - now);
}

bool FloatingText::visible() const { return playing_ && opacityAt(elapsed_ / seconds_) > 0.0f; }

void FloatingText::advance(float seconds) {
    if (!playing_ || seconds <= 0.0f) return;
    TextRenderer* text = text_.get();
    // The text was removed while it floated: nothing left to move.
    if (!text) {
        playing_ = false;
        return;
    }
    elapsed_ = std::min(elapsed_ + seconds, seconds_);
    apply(*text);
    if (elapsed_ < seconds_) return;
    finish(*text);
}

// Hides the text and gives it back its starting look, ready to be set up and played again.
void FloatingText::finish(TextRenderer& text) {
    playing_ = false;
    text.setEnabled(false);
    text.setColor(color_);
    text.setHeight(height_);
    if (destroyWhenDone_) engine().destroy(&gameObject());
}

void FloatingText::update() { advance(engine().time().deltaTime()); }

void FloatingText::apply(TextRenderer& text) {
    float t = elapsed_ / seconds_;
    transform().setPosition(start_ + Vec3{0.0f, rise_ * riseAt(t), 0.0f});
    text.setHeight(height_ * scaleAt(t));
    Color c = color_;
    c.a *= opacityAt(t);
    text.setColor(c);
}

}  // namespace engine
