#pragma once
// The play options beside music, sound and vibration. Each is read from the store when it is
// needed, so a change made in the options applies at once, in a fight too.
namespace PlayOptions {

// When a hit slows time down.
enum class SlowMotion { EveryHit = 0, KillsOnly = 1, Off = 2 };

SlowMotion slowMotion();
void setSlowMotion(SlowMotion choice);
const char* slowMotionName(SlowMotion choice);  // "everyHit", "killsOnly", "off"

// No camera shakes, no zoom pulses, no old-TV flicker, softer flashes.
bool reduceMotion();
void setReduceMotion(bool on);

// Blue and orange sides instead of blue and red.
bool colourBlindPalette();
void setColourBlindPalette(bool on);

// The last 2 s before the deciding kill played again slowly under the banner; on unless turned off.
bool killReplay();
void setKillReplay(bool on);

// The interface's scale in per cent: 100, 125 or 150; anything else stored reads as 100.
int uiScale();
void setUiScale(int percent);

}  // namespace PlayOptions
