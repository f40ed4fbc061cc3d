/*
 * Calls GetCoin before reading the shared coin balance, then writes that number to the label as
 * plain digits.
 */
#include "modes/SelectModeScript.h"

#include <string>

#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "frame/SceneRefs.h"

void SelectModeScript::onEnable() {
    if (!Instance) Instance = this;
}

void SelectModeScript::start() {
    CoinManager::GetCoin();
    setCoin(CoinManager::coin);
}

void SelectModeScript::setCoin(int coin) { setLabel(txtCoin, std::to_string(coin)); }
