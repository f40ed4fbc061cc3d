#pragma once
// Clips the object's children to its rectangle: what lies outside is neither drawn nor hit
// by the pointer. A scroll view has one so its content stays inside the viewport.
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
public:
    RectMask() { ignoreContacts(); }
};

}  // namespace engine
