#pragma once
// The bridge to the publisher SDK, on the object "Sdk" that survives scene loads. For now it
// keeps to what the game itself can do: each call writes its diagnostic line, and a message
// for the player shows as a short toast near the bottom of the screen, drawn by the game.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
class Text;
class UiEffect;
}  // namespace engine

class GameSdkRellum : public engine::Component {
public:
    // The bridge of this engine; the first call makes the "Sdk" object.
    static GameSdkRellum& Instance(engine::Engine& engine);
    // The bridge when one exists, else null (callers without an engine at hand).
    static GameSdkRellum* existing();

    // Real seconds a toast stays fully shown between its fade in and its fade out.
    float toastSeconds = 2.0f;

    enum class BannerAlignType : std::int32_t {
        bannerAlignBottomMiddle = 0,
        bannerAlignBottomLeft = 1,
        bannerAlignBottomRight = 2,
        bannerAlignTopMiddle = 3,
        bannerAlignTopLeft = 4,
        bannerAlignTopRight = 5,
    };

    void initGameSdk();
    void showInterstitial(int randomNum);
    // Keeps `callback` (replacing an earlier one) and asks for a rewarded video; the callback
    // runs once, when the device reports the video watched.
    void showVideoAds(std::string key, std::function<void()> callback);
    void showBanner();
    void hideBanner();
    void setBannerAlignType(BannerAlignType alignType);
    void openRank();
    void openMoreGames();
    void openReteGame();
    void setBannerFull(bool isFull);
    void openPrivacyUrl();
    void openShareGame();
    void openGameMenu();
    void showGameAlert(std::string msg);

    // Logs "提示信息:" + msg and shows the localized text of `msg` as a toast; a new message
    // replaces the one on screen.
    void showGameMessage(std::string msg);
    // Logs "提交数据到游戏排行榜 分数:" + score.
    void submitScoreToRank(int rankId, int score);

    // The toast and its text, built with the bridge (the toast object starts hidden).
    engine::Ref<engine::UiEffect> toast;
    engine::Ref<engine::Text> toastText;

private:
    engine::Routine delayHideToast(float seconds);

    static inline engine::Ref<GameSdkRellum> instance_;
    engine::RoutineHandle toastRoutine_;
};
