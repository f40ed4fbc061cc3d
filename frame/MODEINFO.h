#pragma once
// The description of one playable mode, filled from the menu scene's mode list.
#include <string>

struct MODEINFO {
    std::string keyMode;    // the mode key: scene names and level keys are built from it
    std::string nameUI;     // display name, a localization key
    int maxLevel = 0;       // number of levels
    int price = 0;          // coins needed to unlock the mode
    std::string imageMode;  // resource name of the picture on the mode's button
    int indexMode = 0;      // position in the mode list
    std::string keyNext;    // key of the following mode, set by the mode list at menu start
};
