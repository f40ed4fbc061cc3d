#pragma once
// A fixed-size pool of effect copies, built at creation and never grown: a request with no
// free copy is dropped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"

class CreateObjectPooling : public engine::Component {
public:
    engine::Template pref;
    std::vector<engine::Ref<engine::GameObject>> objectsPool;
    int maxnumOb = 0;

    void awake() override;
    // Shows the first free copy at `pos`, detached from the pool; returns it, or null when
    // every copy is in use.
    engine::GameObject* _ChooseEffect(engine::Vec3 pos);
};
