#include "settings/OldTVScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiEffect.h"
#include "settings/PlayOptions.h"

void OldTVScript::start() { bind(); }

void OldTVScript::bind() {
    engine::UiEffect* tween = twAl.get();
    if (bound_ || !tween) return;
    bound_ = true;
    engine::Ref<OldTVScript> self(this);
    tween->onHidden.addListener([self] {
        if (OldTVScript* me = self.get()) me->OffOldTV();
    });
}

void OldTVScript::PlayOldTV() {
    engine::UiEffect* tween = twAl.get();
    // The flicker is left out with reduced motion.
    if (!tween || PlayOptions::reduceMotion()) return;
    // Played before this object ever ran: its start has not bound the end yet.
    bind();
    gameObject().setActive(true);
    tween->setEnabled(true);
    tween->hide();
    tween->rewind();
}

void OldTVScript::OffOldTV() { gameObject().setActive(false); }
