#pragma once
// What a fighter's helpers push on a body part: the hand's weapon kicks it back, the leg fixer
// pushes the legs apart. SwapColorOnHit is the body part; the pushers need no more of it than
// this, so the part may know them without their knowing the part.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BodyPart : public engine::Component {
public:
    // Pushes the part (and a limb's lower segment) along the direction; locked for a moment after.
    virtual void add_force(engine::Vec2 direction, float ratio) = 0;
    // The leg fixer's push: the part alone, never locked.
    virtual void add_froce_fixStay(engine::Vec2 direction, float ratio) = 0;
};
