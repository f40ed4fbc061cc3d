#pragma once
// Keeps the UI system's interface scale at the player's choice (100, 125 or 150 %), read each
// frame so a change in the options shows at once. On each scene's main canvas.
#include "engine/core/Component.h"

class UiScaleWatch : public engine::Component {
public:
    UiScaleWatch() { ignoreContacts(); }

    void awake() override { apply(); }
    void update() override { apply(); }
    void apply();
};
