#pragma once
// A component that adds shapes or texts to the frame's draw list (sprites, on-screen sticks,
// texts). The renderer asks every active, enabled drawable once per drawn frame.
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class Drawable : public Component {
public:
    Drawable() { ignoreContacts(); }
    virtual void draw(DrawList& list) = 0;
};

}  // namespace engine
