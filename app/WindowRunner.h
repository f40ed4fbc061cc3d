#pragma once
#include "app/Options.h"
#include "engine/platform/DeviceBridge.h"

// Plays the game in a window until the player closes it; returns the exit code. Without a
// display it says so in one line, naming the headless command. `device`: the bridge to the
// device around the game (on Android, the activity's); null on the desktop.
int runWindow(const Options& options, engine::DeviceBridge* device = nullptr);
