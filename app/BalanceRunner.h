#pragma once
// --balance: plays every level of every mode (or those --levels names) headless with the bot,
// --runs times each, as child processes of this program, --jobs at a time, and writes the
// balance table (--out, and the Markdown beside it). Returns the exit code: 0 when every run
// completed, 1 when one failed, 2 when the levels or the table could not be had.
#include "app/Options.h"

// Frames of one run: three minutes of fighting at the default frame time, plus the tutorial,
// the mission panel, the countdown and the five seconds up to the end screen.
inline constexpr int kBalanceRunFrames = 60 * (180 + 15);

int runBalance(const Options& options);
