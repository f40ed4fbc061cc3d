#pragma once
// The bridge to the publisher SDK, on the object "Sdk" that survives scene loads. Each call
// writes its diagnostic line and then calls the device's void method of that name through the
// engine's device bridge, which skips the call when it has no activity behind it (a desktop
// run: the bridge only records it); without a bridge the line is all.
// The SDK answers with messages by method name to "Sdk" (a watched video, a pause asked for).
// A message for the player also shows as a short toast near the bottom of the screen, drawn
// by the game itself.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/MessageTarget.h"
#include "engine/core/Object.h"
#include "engine/platform/DeviceBridge.h"

namespace engine {
class Engine;
class Text;
class UiEffect;
}  // namespace engine

class GameSdkRellum : public engine::Component, public engine::MessageTarget {
public:
    static constexpr const char* kObjectName = "Sdk";
    // The toast's key when a page or video is asked for and no device answers (a desktop run).
    static constexpr const char* kUnavailable = "Not available on this device";
    // Game seconds from the bridge's creation to the SDK's initialisation.
    static constexpr double kInitDelay = 5.0;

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

    void awake() override;

    // Initialises the SDK once per process; later calls do nothing.
    void initGameSdk();
    void showInterstitial(int randomNum);
    // Keeps `callback` (replacing an earlier one) and asks for a rewarded video; the callback
    // runs once, when the device reports the video watched. This and the rank, more-games and
    // rating pages show the toast kUnavailable when no device takes the call.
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

    // Logs "提示信息:" + msg, hands `msg` to the device's toast and shows its localized text
    // as the game's own toast; a new message replaces the one on screen.
    void showGameMessage(std::string msg);
    void submitScoreToRank(int rankId, int score);

    // Device queries. A 4:3 screen (within 0.05 of it) counts as an iPad.
    bool deviceIsIpad() const;
    static bool deviceIsIpad(int widthPixels, int heightPixels);
    bool deviceIsIphoneX() const { return false; }

    // Messages from the SDK, by method name; false for any other name.
    bool receiveMessage(std::string_view method, std::string_view argument) override;
    void PauseGame();
    void ResumeGame();
    // Runs the stored video callback once and clears it.
    void VideoSuccess();
    void ShareSuccess();
    void ShareFail();

    bool sdkInitialised() const { return _isInitSdk; }

    // The toast and its text, built with the bridge (the toast object starts hidden).
    engine::Ref<engine::UiEffect> toast;
    engine::Ref<engine::Text> toastText;

private:
    engine::Routine delayHideToast(float seconds);
    engine::Routine delayInitSdk();
    // Calls the device's void method through the engine's bridge, if there is one; true when
    // the device took it.
    bool callDevice(std::string_view method, std::span<const engine::BridgeArg> args = {});
    // A call the player waits to see answered: without a device, the toast says so.
    void callDeviceOrExplain(std::string_view method);
    // Shows the localized text of `key` as the game's own toast.
    void showToast(std::string_view key);

    std::function<void()> _videoCallback;
    bool _isInitSdk = false;

    static inline engine::Ref<GameSdkRellum> instance_;
    engine::RoutineHandle toastRoutine_;
};
