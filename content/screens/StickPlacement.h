#pragma once
// Keeps the on-screen stick of its object on the object's UI rectangle: the stick's centre
// and radius follow wherever the layout puts the rectangle on the current output, so the
// stick keeps its corner and the safe margin on any screen shape.
#include "engine/core/Component.h"

class StickPlacement : public engine::Component {
public:
    StickPlacement() { ignoreContacts(); }

    void onEnable() override { follow(); }
    void update() override { follow(); }

private:
    void follow();
};
