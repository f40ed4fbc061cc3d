/*
 * Seeds the stored settings once, then copies the game speed and the coin balance into memory.
 * Seeding has to come first, so that a new player's copies hold the seeded values.
 */
#include "frame/FirstRun.h"

#include "engine/platform/PlayerPrefs.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "frame/StoredKeys.h"

using engine::PlayerPrefs;

bool WriteFirstRunValues(int dayOfMonth, int month) {
    // The stored 1 marks the seeding as done; without this return, each start would reset coins
    // and boosters.
    if (PlayerPrefs::GetInt(StoredKeys::FirstTimePlayGame) == 1) return false;
    PlayerPrefs::SetInt(StoredKeys::FirstTimePlayGame, 1);
    PlayerPrefs::SetInt(StoredKeys::Classic1, 4);
    PlayerPrefs::SetInt(StoredKeys::COIN, kFirstRunCoins);
    PlayerPrefs::SetInt(StoredKeys::MUSIC, 1);
    PlayerPrefs::SetInt(StoredKeys::SOUND, 1);
    PlayerPrefs::SetInt(StoredKeys::VIBRATION, 0);
    PlayerPrefs::SetInt(StoredKeys::BOOSTER_HEALTH, 10);
    PlayerPrefs::SetInt(StoredKeys::BOOSTER_STRENGH, 10);
    PlayerPrefs::SetInt(StoredKeys::BOOSTER_KILL, 10);
    PlayerPrefs::SetInt(StoredKeys::DAYLATE, dayOfMonth);
    PlayerPrefs::SetInt(StoredKeys::MONTHLATE, month);
    PlayerPrefs::SetInt(StoredKeys::DAYCOUNT, 1);
    PlayerPrefs::SetFloat(StoredKeys::GAMESPEED, 1.0f);
    PlayerPrefs::SetInt(StoredKeys::Classicunlocked, 1);
    PlayerPrefs::Save();
    return true;
}

// Has to run before a fighter starts, because MovementScript::start() takes its acceleration step
// from this value once.
void CopyGameSpeed() { BadLogic::speedVelocity = PlayerPrefs::GetFloat(StoredKeys::GAMESPEED); }

void PrepareStoredSettings(engine::LocalDate today) {
    WriteFirstRunValues(today.day, today.month);
    CopyGameSpeed();
    CoinManager::GetCoin();
}
