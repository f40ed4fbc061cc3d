#include "modes/SelectModeManager.h"

#include <algorithm>

#include "frame/CoinManager.h"
#include "frame/RAMMode.h"
#include "modes/ButtonMode.h"

void SelectModeManager::awake() {
    if (!Instance) Instance = this;
}

void SelectModeManager::start() {
    int total = 0;
    for (std::size_t i = 0; i < bttnMode.size() && i < modeINFO.size(); ++i) {
        if (ButtonMode* button = bttnMode[i].get()) {
            button->_SETUP(modeINFO[i]);
            total += button->numStarActive;
        }
        // Each mode leads to the next in list order; the last keeps the one it was given.
        if (i + 1 < bttnMode.size() && i + 1 < modeINFO.size()) modeINFO[i].keyNext = modeINFO[i + 1].keyMode;
    }
    // The registry gets the descriptions with the chain as it now stands.
    RAMMode::CreateClould(modeINFO);
    CoinManager::totalStar = total;
    CoinManager::UpTotalStar();
}

MODEINFO SelectModeManager::GetInfoMode(std::string_view key) const {
    std::size_t searched = std::min(bttnMode.size(), modeINFO.size());
    for (std::size_t i = 0; i < searched; ++i) {
        if (modeINFO[i].keyMode == key) return modeINFO[i];
    }
    return MODEINFO{};
}

std::string SelectModeManager::GetKeyNextMode(std::string_view key) const { return GetInfoMode(key).keyNext; }
