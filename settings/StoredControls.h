#pragma once
// The players' keys and pad buttons in the device store: read back at start into the input
// system, written whole after every change. Stored bindings that do not read (an older or a
// damaged value) leave the defaults, with a warning.
#include "engine/input/ControlBindings.h"

namespace engine {
class InputSystem;
}

namespace StoredControls {

// The stored bindings, or the defaults when none are stored or they do not read.
engine::ControlBindings load();
// Hands load() to the input system.
void apply(engine::InputSystem& input);
// Stores the bindings and saves; the defaults are stored as no value at all.
void store(const engine::ControlBindings& bindings);

}  // namespace StoredControls
