#pragma once
// Marks an object as a panel: while it is visible it blocks the pointer under its rectangle,
// keyboard focus stays inside the topmost one, and reports list it by its object name.
#include "engine/ui/PointerTarget.h"

namespace engine {

class Panel : public PointerTarget {};

}  // namespace engine
