#pragma once
// Starts a fight scene until the match controller and its countdown take over: clears the
// match flags of the previous fight, starts the opening zoom of the frozen fight and
// releases the fight at the normal speed once the camera has settled.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class FightStarter : public engine::Component {
public:
    void awake() override;
    void start() override;

private:
    engine::Routine releaseAfterZoom();
};
