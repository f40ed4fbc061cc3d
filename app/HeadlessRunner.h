#pragma once
#include "app/Options.h"

// Runs a scene for a number of frames with no window and no sound; returns the exit code.
int runHeadless(const Options& options);
