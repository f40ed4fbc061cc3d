/*
 * Ties a pooled copy's particles to its activation, polling them each frame to find the end.
 */
#include "presentation/HitControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"

void HitControl::onEnable() {
    if (!pars) pars = getComponent<engine::ParticleEmitter>();
    if (engine::ParticleEmitter* particles = pars.get()) particles->play();
}

void HitControl::update() {
    engine::ParticleEmitter* particles = pars.get();
    // A copy with no emitter hides on its first update.
    if (!particles || !particles->isPlaying()) gameObject().setActive(false);
}

void HitControl::onDisable() {
    if (engine::ParticleEmitter* particles = pars.get()) particles->clear();
}
