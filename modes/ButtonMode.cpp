/*
 * Fills a mode button from a MODEINFO and the stored progress, and handles buying and opening the
 * mode. _SETUP copies the mode's data into the fields that the click handlers later use, so it
 * must run before a click. A purchase takes coins from the wallet, then writes the unlock and the
 * first level's state to the preferences.
 */
#include "modes/ButtonMode.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "economy/Wallet.h"
#include "frame/LevelProgress.h"
#include "frame/RAMMode.h"
#include "frame/SceneRefs.h"
#include "frame/StoredKeys.h"
#include "modes/ModeImage.h"
#include "modes/SelectModeScript.h"
#include "services/GameSdkRellum.h"
#include "settings/Localization1.h"

using engine::PlayerPrefs;

void ButtonMode::awake() {
    engine::Button* unlock = bttnUnlock.get();
    if (!unlock) return;
    // The unlock button is the scene's, not this object's: the listener checks this is alive.
    unlock->onClick.addListener([self = engine::Ref<ButtonMode>(this)] {
        if (ButtonMode* mode = self.get()) mode->onClick_bttnUnlock();
    });
}

void ButtonMode::_SETUP(MODEINFO TEMP) {
    CURmodeInfo = std::move(TEMP);
    // The key must be set before the stars are counted and the unlock state is read, since both
    // look up stored values by it.
    key = CURmodeInfo.keyMode;
    if (ModeImage* image = imageMap.get()) image->imageMode = CURmodeInfo.imageMode;
    priceUnlock = CURmodeInfo.price;
    maxLevel = CURmodeInfo.maxLevel;
    nameUI = CURmodeInfo.nameUI;
    setLabel(txtPriceUnlock, std::to_string(priceUnlock));
    int stars = getTotalNumStarMode(maxLevel);
    // Three stars per level: 7 stars over 15 levels shows "7/45".
    setLabel(info, std::to_string(stars) + "/" + std::to_string(3 * maxLevel));
    unlocked = PlayerPrefs::GetInt(StoredKeys::ModeUnlocked(key)) == 1;
    SetStatus(unlocked);
    if (engine::Text* title = txtTitle.get()) title->setText(Localization1::Get(gameObject(), nameUI));
    colorTitle();
}

void ButtonMode::SetStatus(bool statusUnlock) {
    if (engine::Button* open = bttnMode.get()) open->interactable = statusUnlock;
    setShown(bttnUnlock, !statusUnlock);
}

int ButtonMode::getTotalNumStarMode(int level) {
    // Kept in the field because AutoTakeTotalStar adds it up later.
    numStarActive = ModeStars(key, level);
    return numStarActive;
}

bool ButtonMode::checkUnlocked() const { return Wallet::balance() >= priceUnlock; }

void ButtonMode::onClick_bttnUnlock() {
    // Stops a further click from paying twice for the same mode.
    if (unlocked) return;
    Wallet* wallet = Wallet::of(engine());
    // The order matters: spend runs last, so no coins are asked for unless the balance covers the
    // price and a wallet exists.
    if (!checkUnlocked() || !wallet || !wallet->spend(priceUnlock)) {
        engine::Log::info("Khong du tien unlock mode");
        GameSdkRellum::Instance(engine()).showGameMessage("金币不足，无法解锁！！！");
        return;
    }
    PlayerPrefs::SetInt(StoredKeys::ModeUnlocked(key), 1);
    PlayerPrefs::SetInt(StoredKeys::Level(key, 1), LEVEL_REACHABLE);
    PlayerPrefs::Save();
    // Must be set before colorTitle, which picks the colour from this flag.
    unlocked = true;
    colorTitle();
    SetStatus(true);
}

void ButtonMode::OnClickButton() {
    // Set before the call so that openLevels can already read this mode's level count.
    RAMMode::maxlevel = maxLevel;
    if (openLevels) openLevels(CURmodeInfo);
}

void ButtonMode::colorTitle() {
    engine::Text* title = txtTitle.get();
    std::size_t entry = unlocked ? 0 : 1;
    // A colour list too short for the entry leaves the title's colour unchanged.
    if (title && entry < colors.size()) title->color = colors[entry];
}
