#pragma once
// Keeps its object alive across scene loads.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DontDestroyOnLoadScript : public engine::Component {
public:
    void awake() override { gameObject().markDontDestroyOnLoad(); }
};
