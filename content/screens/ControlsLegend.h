#pragma once
// The controls of the first player on a keyboard or a gamepad, drawn: the move keys (both sets
// when there is room) or the stick and the D-pad, the pause or back keys or buttons, the
// confirm key or button, each with its caption. The glyphs follow the bindings.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/ControlBindings.h"

namespace engine {
class GameObject;
}

namespace screens {

// Each entry is its caption over its glyphs; the entries stand side by side or one below the
// other.
enum class LegendShape { Row, Column };

// A legend filling `parent` (the object's rectangle is the room it has).
engine::GameObject* controlsLegend(engine::GameObject* parent, std::string name, engine::BindingDevice device,
                                   LegendShape shape);

// The glyph of one bound slot, `size` reference units, at `position` from its parent's top left.
engine::GameObject* bindingGlyph(engine::GameObject* parent, std::string name, const engine::BindingSlot& slot,
                                 engine::Vec2 position, engine::Vec2 size);

}  // namespace screens
