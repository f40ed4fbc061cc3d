#pragma once
#include "app/Options.h"

// Plays the game in a window until the player closes it; returns the exit code. Without a
// display it says so in one line, naming the headless command.
int runWindow(const Options& options);
