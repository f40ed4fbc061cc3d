#pragma once
// A spike strip of a level: a static box tagged "SPIKES" on the layer "SPIKES" with the attack
// kind SPIKES, drawn as a row of teeth. Every body part whose contact with it begins is hurt
// through the spikes contact rule (2 on a head, 1 elsewhere) and closed for a quarter second.
#include "content/LevelFile.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

engine::GameObject* buildSpikeStrip(engine::Engine& engine, const LevelSpikes& spikes);
