#pragma once
// A UI component that takes the pointer where its object's rectangle is: buttons and other
// widgets, panels (which block what is under them) and scroll views. Whatever is under the
// topmost target gets nothing.
#include "engine/core/Component.h"

namespace engine {

class PointerTarget : public Component {
public:
    PointerTarget() { ignoreContacts(); }
};

}  // namespace engine
