/*
 * Copies two counters from the stored settings into memory; only the star total is written back
 * here, and saved at once.
 */
#include "frame/CoinManager.h"

#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"

using engine::PlayerPrefs;

void CoinManager::GetCoin() { coin = PlayerPrefs::GetInt(StoredKeys::COIN); }

void CoinManager::GetToltalStar() { totalStar = PlayerPrefs::GetInt(StoredKeys::TOTALSTAR); }

void CoinManager::UpTotalStar() {
    PlayerPrefs::SetInt(StoredKeys::TOTALSTAR, totalStar);
    PlayerPrefs::Save();
}
