#pragma once
// The menu's rewarded videos: a daily allowance of `videoTime` videos, each paid out as the
// number a spin of PanelWatchVideo stops on. The allowance is re-armed by choxemvideo() when
// the daily reward window closes; paying the last video of it puts the covers up.
//
// "WATCHVIDEO" holds 1 while videos can still be watched, "COUNTVIDEO" the videos paid since
// the last re-arm; both survive restarts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class EventAnimBuyCompleted;

class WatchVideoGetCoin : public engine::Component {
public:
    static inline engine::Ref<WatchVideoGetCoin> Instance;

    int countVideo = 0;
    engine::Ref<engine::GameObject> goPanel;
    // The coin balance.
    engine::Ref<engine::Text> txtCoin;
    // Covers the watch button once the allowance is used up.
    engine::Ref<engine::GameObject> blockClick;
    // Covers the menu's video button once the allowance is used up.
    engine::Ref<engine::GameObject> blockQua;
    // Lights the menu's video button while videos are available.
    engine::Ref<engine::GameObject> effetQua;

private:
    bool watchVideo = false;

public:
    // The reward pop-up.
    engine::Ref<EventAnimBuyCompleted> buy;
    // Videos left in the allowance.
    engine::Ref<engine::Text> txtCount;
    // Videos allowed per re-arm.
    int videoTime = 0;

    void awake() override;

    // Re-arms the allowance with nothing watched.
    void choxemvideo();
    // A rewarded video was watched to the end: the spin starts.
    void OnFinishVideo();
    // Pays `coin` coins into the stored balance and counts the video.
    void randomCoin(int coin);
    void setCoinText();
    // The gift button: the publisher's more-games page.
    void OnCLickQua();
    void clickBack();

    void ShowAd(const std::string& zone);
    void click_ButtonGet();

    bool canWatch() const { return watchVideo; }
    int videosLeft() const { return videoTime - countVideo; }

private:
    engine::Routine WaitForAd();
    // The covers, the highlight and the count of videos left, after the allowance changed.
    void showAllowance();
};
