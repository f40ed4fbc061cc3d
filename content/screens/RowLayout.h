#pragma once
// Lines up the visible children of its object in a row (or, `vertical`, a column) centred in
// the object's rectangle, `spacing` apart, so a row of buttons stays centred when one of them
// is hidden and a column closes up over a hidden one.
#include "engine/core/Component.h"

class RowLayout : public engine::Component {
public:
    RowLayout() { ignoreContacts(); }

    float spacing = 24.0f;
    bool vertical = false;  // top to bottom instead of left to right

    void awake() override { arrange(); }
    void lateUpdate() override { arrange(); }
    void arrange();
};
