/*
 * Shows the coin balance. The wallet is loaded before the first value is read from CoinManager,
 * and from then on each CoinsChanged event brings the new total to the label.
 */
#include "modes/SelectModeScript.h"

#include <string>

#include "economy/Wallet.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"
#include "frame/SceneRefs.h"

// An instance already registered keeps its place when this runs again.
void SelectModeScript::onEnable() {
    if (!Instance) Instance = this;
}

void SelectModeScript::start() {
    if (Wallet* wallet = Wallet::of(engine())) wallet->load();
    setCoin(CoinManager::coin);
    MatchEvents::subscribe<match::CoinsChanged>(engine(), *this, Reaction::Display,
                                                [this](const match::CoinsChanged& e) { setCoin(e.total); });
}

void SelectModeScript::setCoin(int coin) { setLabel(txtCoin, std::to_string(coin)); }
