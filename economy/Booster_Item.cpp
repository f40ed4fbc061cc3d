/*
 * Redraws the coin label on each opening and, in between, whenever a CoinsChanged event arrives.
 */
#include "economy/Booster_Item.h"

#include <string>

#include "economy/Wallet.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"
#include "frame/SceneRefs.h"

void Booster_Item::awake() {
    MatchEvents::subscribe<match::CoinsChanged>(engine(), *this, Reaction::Display,
                                                [this](const match::CoinsChanged&) { showCoin(); });
}

void Booster_Item::onEnable() {
    // Loading comes first so the label shows the reloaded balance; without a wallet it shows the
    // one in memory.
    if (Wallet* wallet = Wallet::of(engine())) wallet->load();
    showCoin();
}

void Booster_Item::showCoin() { setLabel(txtCoin, std::to_string(CoinManager::coin)); }
