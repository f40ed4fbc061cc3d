#pragma once
// Starts a fight scene until the match controller and its countdown take over: clears the
// match flags of the previous fight, starts the opening zoom and releases the fight once
// the camera has settled.
#include "engine/core/Component.h"

class FightStarter : public engine::Component {
public:
    void awake() override;
    void start() override;
};
