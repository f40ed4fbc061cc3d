#pragma once
// A wait in real time that keeps running while the game is paused (time scale 0).
#include "engine/core/Routine.h"

class CoroutineUtil {
public:
    // Finishes once `time` seconds of real time have passed since its first step; 0 or
    // less finishes at once. Start it on a component and wait for it.
    static engine::Routine WaitForRealSeconds(float time);
};
