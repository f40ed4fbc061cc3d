#pragma once
// The first player's input: steers the fighter from "Horizontal" and "Vertical". Other
// components reach the player's fighter through Instance.
#include "fighters/HumanSteering.h"

class PlayerMovement : public HumanSteering {
public:
    static inline engine::Ref<PlayerMovement> Instance;

    PlayerMovement() : HumanSteering("Horizontal", "Vertical") {}
    void start() override {
        Instance = this;
        HumanSteering::start();
    }
};
