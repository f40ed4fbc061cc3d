#pragma once
// The second player's input: steers the fighter from "Horizontal2" and "Vertical2".
#include "fighters/HumanSteering.h"

class PlayerNumberTwoMovement : public HumanSteering {
public:
    static inline engine::Ref<PlayerNumberTwoMovement> Instance;

    PlayerNumberTwoMovement() : HumanSteering("Horizontal2", "Vertical2") {}
    void start() override {
        Instance = this;
        HumanSteering::start();
    }
};
