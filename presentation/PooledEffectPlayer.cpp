#include "presentation/PooledEffectPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"

// The copy's particles were burst when it was shown, in the template's colours; the copy is
// burst again in the fighter's.
void HitBMan::play(engine::Vec3 pos, engine::Color tint) {
    engine::GameObject* copy = playAt(pos);
    engine::ParticleEmitter* particles = copy ? copy->getComponent<engine::ParticleEmitter>() : nullptr;
    if (!particles) return;
    engine::ParticleSettings settings = particles->settings();
    settings.startColor = {tint.r, tint.g, tint.b, settings.startColor.a};
    if (settings.midColor) settings.midColor = engine::Color{tint.r, tint.g, tint.b, settings.midColor->a};
    settings.endColor = {tint.r, tint.g, tint.b, settings.endColor.a};
    particles->setSettings(settings);
    particles->clear();
    particles->play();
}
