/*
 * Forwards a component's requests to its object and engine, and turns changes of the enabled flag
 * into onEnable() and onDisable() calls. gameObject_ must be set before these methods are used.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awake() or on an inactive object just the flag changes; the engine reads it when it
    // wakes the component.
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    // Marks a call into components, so a loadSceneNow() from the hook waits.
    Engine::ComponentCall call(engine());
    if (enabled && !enabledCalled_) {
        engine().callOnEnable(*this);
    } else if (!enabled && enabledCalled_) {
        engine().callOnDisable(*this);
    }
}

RoutineHandle Component::startCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy() || destroying_) {
        Log::error("Coroutine couldn't be started because the game object '" + gameObject_->name() +
                   "' is inactive.");
        return {};
    }
    return engine().routines().start(*this, std::move(routine));
}

void Component::stopCoroutine(const RoutineHandle& handle) { engine().routines().stop(handle); }
void Component::stopAllCoroutines() { engine().routines().stopAll(*this); }

}  // namespace engine
