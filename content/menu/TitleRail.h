#pragma once
// The block of small tiles in the title's lower right corner, beside the fighters'
// reflection: two columns, the bottom row level with the title's own tiles. Slot 0 is the
// bottom right, slot 1 the bottom left, slots 2 and 3 the row above (right, then left).
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace menu {

// The holder of the tile in `slot` of the title's block ("Rail", made on first use), named
// `name`; the tile's button fills it.
engine::GameObject* railSlot(engine::GameObject* title, int slot, std::string name);

}  // namespace menu
