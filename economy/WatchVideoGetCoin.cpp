/*
 * Runs the menu's allowance of rewarded videos and hands out their coins. awake restores the flag
 * and the count from PlayerPrefs, OnFinishVideo starts the panel's animation, and randomCoin
 * counts a video and pays the number it is given. The payment leaves as a CoinsEarned message, and
 * the balance label is refreshed when CoinsChanged comes back.
 */
#include "economy/WatchVideoGetCoin.h"

#include <string>

#include "economy/EventAnimBuyCompleted.h"
#include "economy/PanelWatchVideo.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"
#include "frame/SceneRefs.h"
#include "frame/StoredKeys.h"
#include "services/GameSdkRellum.h"

using engine::PlayerPrefs;

void WatchVideoGetCoin::awake() {
    Instance = this;
    MatchEvents::subscribe<match::CoinsChanged>(engine(), *this, Reaction::Display,
                                                [this](const match::CoinsChanged&) { setCoinText(); });
    watchVideo = PlayerPrefs::GetInt(StoredKeys::WATCHVIDEO) == 1;
    countVideo = PlayerPrefs::GetInt(StoredKeys::COUNTVIDEO);
    showAllowance();
}

void WatchVideoGetCoin::choxemvideo() {
    watchVideo = true;
    PlayerPrefs::SetInt(StoredKeys::WATCHVIDEO, 1);
    PlayerPrefs::SetInt(StoredKeys::COUNTVIDEO, 0);
    PlayerPrefs::Save();
    countVideo = 0;
    showAllowance();
}

void WatchVideoGetCoin::OnFinishVideo() {
    if (PanelWatchVideo* panel = PanelWatchVideo::Instance.get()) panel->StartAnim();
}

void WatchVideoGetCoin::randomCoin(int coin) {
    ++countVideo;
    setLabel(txtCount, std::to_string(videosLeft()));
    // Coins changed and saved elsewhere since the menu loaded are kept.
    MatchEvents::publish(engine(), match::CoinsEarned{coin, true});
    // With videoTime at 5, the fifth payment raises the count from 4 to 5, which leaves 0 videos
    // and closes the allowance.
    if (countVideo >= videoTime) {
        watchVideo = false;
        showAllowance();
        PlayerPrefs::SetInt(StoredKeys::WATCHVIDEO, 0);
        PlayerPrefs::Save();
    }
    // Stored after each payment, so a restart goes on with the same number of videos left.
    PlayerPrefs::SetInt(StoredKeys::COUNTVIDEO, countVideo);
    PlayerPrefs::Save();
    if (EventAnimBuyCompleted* popup = buy.get()) popup->setTextCoin("+ " + std::to_string(coin));
}

void WatchVideoGetCoin::setCoinText() { setLabel(txtCoin, std::to_string(CoinManager::coin)); }

void WatchVideoGetCoin::OnCLickQua() { GameSdkRellum::Instance(engine()).openMoreGames(); }

void WatchVideoGetCoin::clickBack() { setShown(goPanel, false); }

void WatchVideoGetCoin::ShowAd(const std::string&) {}

void WatchVideoGetCoin::click_ButtonGet() {}

engine::Routine WatchVideoGetCoin::WaitForAd() { co_await engine::NextFrame{}; }

void WatchVideoGetCoin::showAllowance() {
    setShown(blockClick, !watchVideo);
    setShown(blockQua, !watchVideo);
    setShown(effetQua, watchVideo);
    // A closed allowance shows 0 whatever the count says: with the flag at 0, a count of 0 and
    // videoTime at 5, videosLeft() would still give 5.
    setLabel(txtCount, std::to_string(watchVideo ? videosLeft() : 0));
}
