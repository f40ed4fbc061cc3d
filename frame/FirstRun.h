#pragma once
// The stored settings' values on the very first run of an installation.

// When "FirstTimePlayGame" does not read 1, writes the first-run values in their fixed
// order and saves them as one group. `dayOfMonth` (1-31) and `month` (1-12) are today's
// local date. Returns whether it wrote them; the caller then copies "GAMESPEED" into the
// shared speed setting.
bool WriteFirstRunValues(int dayOfMonth, int month);
