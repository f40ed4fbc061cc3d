/*
 * Keeps the coin balance in step between the CoinManager mirror, the stored preference and the
 * listeners of CoinsChanged. Payments come in through the subscription made in awake and purchases
 * through spend; both edit the mirror first and then let changed store and announce it. load goes
 * the other way, from storage to the mirror, and announces a difference without saving.
 */
#include "economy/Wallet.h"

#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"
#include "frame/StoredKeys.h"

Wallet* Wallet::of(engine::Engine& engine) {
    if (Wallet* found = engine.findObjectOfType<Wallet>(true)) return found;
    if (!engine.sceneOpen()) return nullptr;
    return engine.createObject("Wallet")->addComponent<Wallet>();
}

int Wallet::balance() { return CoinManager::coin; }

void Wallet::load() {
    int before = CoinManager::coin;
    CoinManager::GetCoin();
    if (CoinManager::coin != before) MatchEvents::publish(engine(), match::CoinsChanged{CoinManager::coin});
}

bool Wallet::canAfford(int price) const { return price >= 0 && price <= CoinManager::coin; }

void Wallet::awake() {
    MatchEvents::subscribe<match::CoinsEarned>(engine(), *this, Reaction::Wallet,
                                               [this](const match::CoinsEarned& e) { earn(e); });
}

void Wallet::earn(const match::CoinsEarned& earning) {
    int amount = earning.amount;
    if (amount < 0) {
        engine::Log::warning("Coins: a payment of " + std::to_string(amount) + " refused");
        return;
    }
    constexpr int kFull = std::numeric_limits<int>::max();
    int& coin = CoinManager::coin;
    int before = coin;
    if (earning.ontoStored) coin = engine::PlayerPrefs::GetInt(StoredKeys::COIN);
    int paid = amount;
    // Comparing with kFull - amount avoids the signed overflow that coin + amount could hit. With
    // coin at 2147483600 and amount 100 the limit is 2147483547, so 47 coins are paid and 53
    // dropped.
    if (coin > kFull - amount) {
        paid = kFull - coin;
        engine::Log::warning("Coins: the balance is full at " + std::to_string(kFull) + "; " +
                             std::to_string(amount - paid) + " of " + std::to_string(amount) + " coins dropped");
        coin = kFull;
    } else {
        coin += amount;
    }
    earnedHere_ = paid > kFull - earnedHere_ ? kFull : earnedHere_ + paid;
    if (coin != before) changed();
}

bool Wallet::spend(int price) {
    if (price < 0) {
        engine::Log::warning("Coins: a price of " + std::to_string(price) + " refused");
        return false;
    }
    if (!canAfford(price)) return false;
    // A free purchase succeeds without a save or an announcement, since the balance stays as it
    // was.
    if (price == 0) return true;
    CoinManager::coin -= price;
    changed();
    return true;
}

void Wallet::changed() {
    // Storing and saving come before the announcement, so listeners hear of a balance that is
    // already written.
    engine::PlayerPrefs::SetInt(StoredKeys::COIN, CoinManager::coin);
    engine::PlayerPrefs::Save();
    MatchEvents::publish(engine(), match::CoinsChanged{CoinManager::coin});
}
