#include "frame/CoinManager.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"

using engine::PlayerPrefs;

void CoinManager::GetCoin() { coin = PlayerPrefs::GetInt(StoredKeys::COIN); }

void CoinManager::UpCoin() {
    PlayerPrefs::SetInt(StoredKeys::COIN, coin);
    PlayerPrefs::Save();
}

void CoinManager::AddCoin(int amount) {
    if (amount < 0) {
        engine::Log::warning("Coins: a payment of " + std::to_string(amount) + " refused");
        return;
    }
    constexpr int kFull = std::numeric_limits<int>::max();
    if (coin > kFull - amount) {
        engine::Log::warning("Coins: the balance is full at " + std::to_string(kFull) + "; " +
                             std::to_string(amount - (kFull - coin)) + " of " + std::to_string(amount) +
                             " coins dropped");
        coin = kFull;
    } else {
        coin += amount;
    }
    UpCoin();
}

bool CoinManager::SpendCoin(int price) {
    if (price < 0) {
        engine::Log::warning("Coins: a price of " + std::to_string(price) + " refused");
        return false;
    }
    if (price > coin) return false;
    coin -= price;
    UpCoin();
    return true;
}

void CoinManager::GetToltalStar() { totalStar = PlayerPrefs::GetInt(StoredKeys::TOTALSTAR); }

void CoinManager::UpTotalStar() {
    PlayerPrefs::SetInt(StoredKeys::TOTALSTAR, totalStar);
    PlayerPrefs::Save();
}
