#pragma once
// Ends of animations that put something away: bind one of these to the end of an effect.
#include "engine/core/Component.h"

class EventAnimBasic : public engine::Component {
public:
    // Hides this object.
    void disableGo();
    // Hides this object's parent (this object too, with it).
    void disableGoParent();
};
