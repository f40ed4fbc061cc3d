#pragma once
// Arming a fighter as a scene starts: the weapon is built on the arm of one of the fighter's
// weapon holders, touching it, so that the holder takes it on the first physics step exactly
// as it takes a weapon it walks into.
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The weapon's root, or null when the name is not a weapon template or the fighter has no hand
// that can hold one (both logged).
engine::GameObject* putInHand(engine::Engine& engine, engine::GameObject& fighter, std::string_view templateName);
