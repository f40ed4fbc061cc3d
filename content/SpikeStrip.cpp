/*
 * Builds one level strip from its position, angle and size, with the contact box, the attack kind
 * and the drawing all on one object.
 */
#include "content/SpikeStrip.h"

#include "combat/TypeAttack.h"
#include "content/SpikeTeeth.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "frame/Vocabulary.h"

engine::GameObject* buildSpikeStrip(engine::Engine& e, const LevelSpikes& spikes) {
    engine::GameObject* strip = e.createObject("Spikes");
    strip->setTag(tags::SPIKES);
    strip->setLayer(e.layers().nameToLayer(layers::SPIKES));
    strip->transform().setPosition(spikes.position);
    strip->transform().setRotation(spikes.angle);
    strip->addComponent<engine::BoxCollider2D>()->setSize(spikes.size);
    strip->addComponent<TypeAttack>()->typeAttack = TYPE_ATTACK::SPIKES;
    // The same size as the collider's, so the teeth fill the box that hurts.
    strip->addComponent<SpikeTeeth>()->size = spikes.size;
    return strip;
}
