#pragma once
// Lines up the visible children of its object in a row centred in the object's rectangle,
// `spacing` apart, so a row of buttons stays centred when one of them is hidden.
#include "engine/core/Component.h"

class RowLayout : public engine::Component {
public:
    RowLayout() { ignoreContacts(); }

    float spacing = 24.0f;

    void awake() override { arrange(); }
    void lateUpdate() override { arrange(); }
    void arrange();
};
