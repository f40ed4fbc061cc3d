#pragma once
// A developer's key for trying the launch lock by hand: pressing it launches the player's
// fighter towards the mouse pointer.
#include <string>

#include "engine/core/Component.h"

class DevLaunchKey : public engine::Component {
public:
    std::string key = "L";
    void update() override;
};
