#pragma once
// What a tile shows of its state: a lit rim behind it while it offers something, and a cover
// over it once that is spent. Both are siblings of the button inside its holder: the rim is
// made before the button (drawn beneath it), the cover after it (drawn above it and taking
// the pointer from it).
#include <string>

#include "content/screens/IconPainter.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace menu {

engine::GameObject* litRim(engine::GameObject* holder, std::string name);
engine::GameObject* spentCover(engine::GameObject* holder, std::string name, IconKind mark, engine::Color ink);

}  // namespace menu
