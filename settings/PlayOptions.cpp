/*
 * Reads and writes the play options as integers in the player preferences, without a copy in
 * memory. Each setter saves at once. Each getter maps any stored number to a valid choice, so
 * callers need no checks.
 */
#include "settings/PlayOptions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"

using engine::PlayerPrefs;

namespace PlayOptions {

SlowMotion slowMotion() {
    int stored = PlayerPrefs::GetInt(StoredKeys::SLOWMOTION);
    if (stored == 1) return SlowMotion::KillsOnly;
    if (stored == 2) return SlowMotion::Off;
    // Any number but 1 and 2 ends here: a stored 7 slows time on every hit.
    return SlowMotion::EveryHit;
}

void setSlowMotion(SlowMotion choice) {
    PlayerPrefs::SetInt(StoredKeys::SLOWMOTION, static_cast<int>(choice));
    PlayerPrefs::Save();
}

const char* slowMotionName(SlowMotion choice) {
    switch (choice) {
        case SlowMotion::KillsOnly: return "killsOnly";
        case SlowMotion::Off: return "off";
        case SlowMotion::EveryHit: break;
    }
    // Also serves a value outside the enum, so the result is never null.
    return "everyHit";
}

// The key is looked for first because this option is on by default: no key means on, a stored 0
// off.
bool killReplay() { return !PlayerPrefs::HasKey(StoredKeys::KILLREPLAY) || PlayerPrefs::GetInt(StoredKeys::KILLREPLAY) != 0; }

void setKillReplay(bool on) {
    PlayerPrefs::SetInt(StoredKeys::KILLREPLAY, on ? 1 : 0);
    PlayerPrefs::Save();
}

bool reduceMotion() { return PlayerPrefs::GetInt(StoredKeys::REDUCEMOTION) == 1; }

void setReduceMotion(bool on) {
    PlayerPrefs::SetInt(StoredKeys::REDUCEMOTION, on ? 1 : 0);
    PlayerPrefs::Save();
}

bool colourBlindPalette() { return PlayerPrefs::GetInt(StoredKeys::PALETTE) == 1; }

void setColourBlindPalette(bool on) {
    PlayerPrefs::SetInt(StoredKeys::PALETTE, on ? 1 : 0);
    PlayerPrefs::Save();
}

int uiScale() {
    int stored = PlayerPrefs::GetInt(StoredKeys::UISCALE);
    return stored == 125 || stored == 150 ? stored : 100;
}

void setUiScale(int percent) {
    // A percentage not on offer is replaced, not ignored: 110 stores 100, even over an earlier
    // 150.
    if (percent != 100 && percent != 125 && percent != 150) {
        engine::Log::warning("UI scale " + std::to_string(percent) + " % is not offered; keeping 100 %");
        percent = 100;
    }
    PlayerPrefs::SetInt(StoredKeys::UISCALE, percent);
    PlayerPrefs::Save();
}

}  // namespace PlayOptions
