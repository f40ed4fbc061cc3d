#pragma once
// A tile in a holder of its own size, with what it shows of its state: a lit rim behind it
// while it offers something, and a cover over it once that is spent. The rim is made before
// the button (drawn beneath it), the cover after it (drawn above it and taking the pointer
// from it).
#include <string>

#include "content/screens/IconPainter.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace menu {

// A child the size of `holder`, centred in it, for the tile's button.
engine::GameObject* buttonIn(engine::GameObject* holder, std::string name);
engine::GameObject* litRim(engine::GameObject* holder, std::string name);
// A dark cover with `mark` on a round badge of `badge` colour, `at` from its middle (over
// the tile's icon, say, leaving its caption readable). A badge over an icon is made wide
// enough (`side`) to hide it whole.
inline constexpr float kSpentBadge = 104.0f;
engine::GameObject* spentCover(engine::GameObject* holder, std::string name, IconKind mark, engine::Color badge,
                               engine::Vec2 at = {}, float side = kSpentBadge);

}  // namespace menu
