#pragma once
// What a fighter's movement asks of its steering when a light push moves it: an enemy's
// steering answers with its evasive pattern. The steering on the fighter's root provides it,
// so the movement reaches it without depending on how the steering chases.
#include "engine/core/Component.h"

class EvasiveSteering : public engine::Component {
public:
    // Asks for the evasive pattern; the steering may ignore it.
    virtual void switchDirection() = 0;
};
