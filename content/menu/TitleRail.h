#pragma once
// The column of reward tiles in the title's bottom right corner, beside the fighters'
// reflection: slot 0 at the bottom, each further slot above it.
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace menu {

// The holder of the tile in `slot` of the title's rail ("Rail", made on first use), named
// `name`; the tile's button fills it.
engine::GameObject* railSlot(engine::GameObject* title, int slot, std::string name);

}  // namespace menu
