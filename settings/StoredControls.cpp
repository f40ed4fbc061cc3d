/*
 * Keeps the control bindings as one text value in the player preferences, where a missing key
 * stands for the defaults.
 */
#include "settings/StoredControls.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"

namespace StoredControls {

engine::ControlBindings load() {
    engine::ControlBindings bindings = engine::ControlBindings::defaults();
    if (!engine::PlayerPrefs::HasKey(StoredKeys::CONTROLS)) return bindings;
    // A failed read still returns `bindings`, so readText must leave the defaults in place when it
    // fails.
    if (!bindings.readText(engine::PlayerPrefs::GetString(StoredKeys::CONTROLS))) {
        engine::Log::warning("The stored controls could not be read; the default keys and buttons apply.");
    }
    return bindings;
}

void apply(engine::InputSystem& input) { input.setBindings(load()); }

void store(const engine::ControlBindings& bindings) {
    if (bindings == engine::ControlBindings::defaults()) {
        // With no value stored, a player on the defaults also follows any later change to them.
        engine::PlayerPrefs::DeleteKey(StoredKeys::CONTROLS);
    } else {
        engine::PlayerPrefs::SetString(StoredKeys::CONTROLS, bindings.toText());
    }
    engine::PlayerPrefs::Save();
}

}  // namespace StoredControls
