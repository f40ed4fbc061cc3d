/*
 * Shows a message through play(), which switches the object on, starts the effect and arms a
 * coroutine that later hides it. When the effect reports hidden, disableAnim() puts the panel
 * away.
 */
#include "economy/EventAnimBuyCompleted.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "frame/SceneRefs.h"

void EventAnimBuyCompleted::start() { gameObject().setActive(false); }

void EventAnimBuyCompleted::setText(const std::string& text) { play(text + " +1"); }

void EventAnimBuyCompleted::setTextCoin(const std::string& text) { play(text); }

void EventAnimBuyCompleted::play(std::string shown) {
    // startCoroutine() refuses an inactive object, so activation comes first.
    gameObject().setActive(true);
    setLabel(txtTitle, std::move(shown));
    engine::UiEffect* effect = anim.get();
    if (!effect) return;
    // bound_ keeps repeated messages from adding a second listener; the Ref makes the callback do
    // nothing once this component is gone.
    if (!bound_) {
        bound_ = true;
        engine::Ref<EventAnimBuyCompleted> self(this);
        effect->onHidden.addListener([self] {
            if (EventAnimBuyCompleted* me = self.get()) me->disableAnim();
        });
    }
    effect->setEnabled(true);
    effect->show();
    effect->rewind();
    // Drops the earlier message's timer, which would otherwise hide the new one too soon.
    stopCoroutine(hold_);
    hold_ = startCoroutine(delayHide());
}

engine::Routine EventAnimBuyCompleted::delayHide() {
    engine::UiEffect* effect = anim.get();
    // An effect with showSeconds 0.25 is hidden after 1.25 real seconds.
    co_await engine::WaitForSecondsRealtime{static_cast<double>((effect ? effect->showSeconds : 0.0f) + kHoldSeconds)};
    if (engine::UiEffect* now = anim.get()) now->hide();
}

void EventAnimBuyCompleted::disableAnim() {
    if (engine::UiEffect* effect = anim.get()) effect->setEnabled(false);
    setShown(panel, false);
}
