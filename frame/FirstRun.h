#pragma once
// The stored settings' values on the very first run of an installation, and the copy of the
// stored game speed into the shared speed setting that every start of play makes.
#include "engine/core/Random.h"

// The coin balance a new installation starts with.
inline constexpr int kFirstRunCoins = 300;

// When "FirstTimePlayGame" does not read 1, writes the first-run values in their fixed
// order and saves them as one group. `dayOfMonth` (1-31) and `month` (1-12) are today's
// local date. Returns whether it wrote them; the caller then copies "GAMESPEED" into the
// shared speed setting.
bool WriteFirstRunValues(int dayOfMonth, int month);

// BadLogic::speedVelocity = the stored "GAMESPEED".
void CopyGameSpeed();

// What the way into a fight leaves behind: the first-run values written once per
// installation, the stored game speed copied and the coin balance loaded (a kill's reward
// adds to the balance in memory). A run started outside the menu makes this call first,
// so a fight scene started directly plays as one reached through the menu.
void PrepareStoredSettings(engine::LocalDate today);
