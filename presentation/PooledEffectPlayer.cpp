#include "presentation/PooledEffectPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"

// The copy's particles were burst when it was shown; their settings take the colour for the
// burst that is live, so the copy is burst again in it.
void HitBMan::play(engine::Vec3 pos, engine::Color tint) {
    engine::GameObject* copy = playAt(pos);
    engine::ParticleEmitter* particles = copy ? copy->getComponent<engine::ParticleEmitter>() : nullptr;
    if (!particles) return;
    engine::ParticleSettings settings = particles->settings();
    settings.startColor = {tint.r, tint.g, tint.b, settings.startColor.a};
    if (settings.midColor) settings.midColor = engine::Color{tint.r, tint.g, tint.b, settings.midColor->a};
    particles->setSettings(settings);
    particles->clear();
    particles->play();
}
