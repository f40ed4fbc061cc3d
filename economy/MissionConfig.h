#pragma once
// One mission of a level as its panels show it.
#include <string>

struct MissionConfig {
    std::string text;      // the display text, already localized
    bool state = false;    // met in an earlier run of this level
    float special = 0.0f;  // the threshold: percent of health or seconds; 0 for the first two
};
