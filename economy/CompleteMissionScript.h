#pragma once
// The mark at the end of a mission row: the tick when the mission is met, the cross when it
// is not. Exactly one of the two is shown.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

class CompleteMissionScript : public engine::Component {
public:
    engine::Ref<engine::Graphic> checkY;  // the tick
    engine::Ref<engine::Graphic> checkX;  // the cross

    void changeStatus(bool status);
};
