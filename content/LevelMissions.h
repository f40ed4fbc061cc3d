#pragma once
// A level's third mission as its file gives it: the health mission (finish with more than
// `rate_health_left` percent of health) or the time mission (finish within
// `completeInSeconds`). The first two missions are the same in every level.
#include "economy/MISSION.h"

struct LevelMissions {
    MISSION missC = MISSION::HEALTH_LEFT;
    float rate_health_left = 30.0f;
    float completeInSeconds = 15.0f;
};
