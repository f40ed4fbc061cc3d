/*
 * Passes the game's requests to the device by method name and takes the device's answers back the
 * same way. Requests go through callDevice, whose result tells whether a device took them; those
 * the player waits on turn a refusal into a toast. Answers enter at receiveMessage, which picks
 * the handler, and a watched video runs the callback kept by showVideoAds. Instance builds the
 * object, its canvas and the toast before the component, then links them. The toast and the
 * delayed initialisation run as routines of this component.
 */
#include "services/GameSdkRellum.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceBridge.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "services/ScreenPixels.h"
#include "settings/Localization1.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
// Above every scene's canvases, so a message is never hidden behind a panel.
constexpr int kToastSortingOrder = 1000;
constexpr float kToastHeight = 80.0f;
constexpr float kToastBottom = 64.0f;  // of the pill's lower edge, from the bottom edge
constexpr float kToastTextSize = 32.0f;
constexpr float kToastPadding = 56.0f;  // each side of the text
constexpr float kToastMaxWidth = 1500.0f;
constexpr Color kToastFace = Color::rgba8(0x14, 0x12, 0x1F, 235);
constexpr Color kToastInk = Color::rgba8(0xF5, 0xF5, 0xF7);

// Adds the RectTransform at once, so callers can use getComponent on the result without a null
// check.
GameObject* uiChild(GameObject* parent, std::string name) {
    GameObject* o = parent->engine().createObject(std::move(name), parent);
    o->addComponent<engine::RectTransform>();
    return o;
}

// The pill near the bottom edge with its label; hidden until a message comes.
GameObject* buildToast(GameObject* sdk) {
    auto* canvas = sdk->addComponent<engine::Canvas>();
    canvas->sortingOrder = kToastSortingOrder;
    sdk->addComponent<engine::RectTransform>()->stretch();
    GameObject* pill = uiChild(sdk, "Toast");
    // Anchored to the middle of the bottom edge with y growing downwards, so the negative offset
    // lifts the pill. The width of 600 holds only until showToast fits it to a text.
    pill->getComponent<engine::RectTransform>()->place({0.5f, 1.0f}, {0.0f, -kToastBottom}, {600.0f, kToastHeight});
    auto* face = pill->addComponent<engine::Image>();
    face->color = kToastFace;
    // Half the height, 40 of 80, rounds the ends into half circles.
    face->cornerRadius = kToastHeight * 0.5f;
    face->shadow = 6.0f;
    GameObject* label = uiChild(pill, "txtToast");
    label->getComponent<engine::RectTransform>()->stretch();
    auto* text = label->addComponent<engine::Text>();
    text->size = kToastTextSize;
    text->color = kToastInk;
    auto* effect = pill->addComponent<engine::UiEffect>();
    effect->scale = false;
    effect->slideFrom = {0.0f, 40.0f};
    pill->setActive(false);
    return pill;
}
}  // namespace

// A bridge that belongs to another engine is not reused: a new one is built in this engine and
// takes over the static reference.
GameSdkRellum& GameSdkRellum::Instance(engine::Engine& engine) {
    GameSdkRellum* live = instance_.get();
    if (live && &live->engine() == &engine) return *live;
    GameObject* sdk = engine.createObject(kObjectName);
    sdk->markDontDestroyOnLoad();
    GameObject* pill = buildToast(sdk);
    auto* bridge = sdk->addComponent<GameSdkRellum>();
    bridge->toast = pill->getComponent<engine::UiEffect>();
    bridge->toastText = pill->findChild("txtToast")->getComponent<engine::Text>();
    instance_ = bridge;
    return *bridge;
}

// Builds nothing and does not compare engines, so the result may be null and callers must check
// it.
GameSdkRellum* GameSdkRellum::existing() { return instance_.get(); }

void GameSdkRellum::showGameMessage(std::string msg) {
    engine::Log::info("提示信息:" + msg);
    const engine::BridgeArg args[] = {msg};
    // The device's answer is ignored here; the game's own toast appears either way.
    callDevice("showToastMsg", args);
    showToast(msg);
}

void GameSdkRellum::showToast(std::string_view key) {
    engine::UiEffect* effect = toast.get();
    engine::Text* text = toastText.get();
    // Both references are public and may be empty, in which case the message goes without a toast.
    if (!effect || !text) return;
    // The text is set before the width is taken, since naturalWidth has to measure the new
    // message.
    text->setText(Localization1::Get(gameObject(), key));
    // The padding adds 112 in all: a text 300 wide gives a pill of 412, while one of 1400 would
    // need 1512 and is held at 1500.
    float width = std::min(kToastMaxWidth, text->naturalWidth() + 2.0f * kToastPadding);
    effect->gameObject().getComponent<engine::RectTransform>()->size.x = width;
    // Without this, the hide still pending from an earlier message would cut the new one short.
    stopCoroutine(toastRoutine_);
    effect->show();
    // The fade-in time is added so that toastSeconds counts from the moment the toast is fully
    // visible.
    toastRoutine_ = startCoroutine(delayHideToast(effect->showSeconds + toastSeconds));
}

engine::Routine GameSdkRellum::delayHideToast(float seconds) {
    // Real time, so the toast also goes away while the time scale is 0.
    co_await engine::WaitForSecondsRealtime{seconds};
    // Read again after the wait, because the effect may have gone in the meantime.
    if (engine::UiEffect* effect = toast.get()) effect->hide();
}

void GameSdkRellum::awake() { startCoroutine(delayInitSdk()); }

engine::Routine GameSdkRellum::delayInitSdk() {
    // Game time, unlike the toast's wait: while the time scale is 0 the initialisation is put off.
    co_await engine::WaitForSeconds{kInitDelay};
    initGameSdk();
}

// The bridge itself skips the call when there is no activity behind it (a desktop bridge
// only records it, for the run's report and for a simulated SDK).
bool GameSdkRellum::callDevice(std::string_view method, std::span<const engine::BridgeArg> args) {
    engine::DeviceBridge* device = engine().service<engine::DeviceBridge>();
    // False both when the engine has no bridge service and when the bridge does not take the call;
    // callers cannot tell the two apart.
    return device && device->call(method, args);
}

void GameSdkRellum::callDeviceOrExplain(std::string_view method) {
    if (!callDevice(method)) showToast(kUnavailable);
}

void GameSdkRellum::initGameSdk() {
    if (_isInitSdk) return;
    // Set whatever the device answers, so a call that nobody took is not repeated, and an early
    // call from outside turns the delayed one into a no-op.
    _isInitSdk = true;
    callDevice("initSdk");
    engine::Log::info("initGameSdk");
}

void GameSdkRellum::showInterstitial(int randomNum) {
    engine::Log::info("显示插页广告");
    const engine::BridgeArg args[] = {randomNum};
    callDevice("showInterstitial", args);
}

// The callback is kept before the video is asked for, so an answer can never miss it.
void GameSdkRellum::showVideoAds(std::string key, std::function<void()> callback) {
    _videoCallback = std::move(callback);
    // The key goes into the log line only; the device is not told it.
    engine::Log::info("观看视频插页广告" + key);
    callDeviceOrExplain("showRewardVideo");
}

void GameSdkRellum::showBanner() {
    engine::Log::info("showBanner");
    callDevice("showBanner");
}

void GameSdkRellum::hideBanner() {
    engine::Log::info("hideBanner");
    callDevice("hideBanner");
}

void GameSdkRellum::setBannerAlignType(BannerAlignType alignType) {
    // The enumerator travels as its number, so the values in BannerAlignType are part of the
    // agreement with the device side.
    const engine::BridgeArg args[] = {static_cast<int>(alignType)};
    callDevice("setBannerAlignType", args);
}

void GameSdkRellum::openRank() {
    engine::Log::info("游戏排行榜");
    callDeviceOrExplain("openRank");
}

void GameSdkRellum::submitScoreToRank(int rankId, int score) {
    engine::Log::info("提交数据到游戏排行榜 分数:" + std::to_string(score));
    // The order matters: the board first, then the score.
    const engine::BridgeArg args[] = {rankId, score};
    callDevice("submitScoreToRank", args);
}

void GameSdkRellum::openMoreGames() {
    engine::Log::info("更多游戏");
    callDeviceOrExplain("openMoreGames");
}

void GameSdkRellum::openReteGame() {
    engine::Log::info("游戏评价");
    callDeviceOrExplain("openReteGame");
}

// This method and the four after it only log; no device call is made, and showGameAlert drops its
// message.
void GameSdkRellum::setBannerFull(bool isFull) { engine::Log::info(isFull ? "设置横幅全屏" : "取消横幅全屏"); }
void GameSdkRellum::openPrivacyUrl() { engine::Log::info("打开隐私政策"); }
void GameSdkRellum::openShareGame() { engine::Log::info("打开分享游戏"); }
void GameSdkRellum::openGameMenu() { engine::Log::info("打开游戏菜单"); }
void GameSdkRellum::showGameAlert(std::string /*msg*/) { engine::Log::info("弹窗提示信息"); }

bool GameSdkRellum::deviceIsIpad() const {
    engine::Vec2 screen = screenPixels(engine());
    return deviceIsIpad(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

// The ratio is taken in single precision and compared in double precision, as the device
// side does, so the edges fall the same way on every platform.
bool GameSdkRellum::deviceIsIpad(int widthPixels, int heightPixels) {
    // Dividing the longer side by the shorter makes the answer the same in portrait and landscape.
    int longer = std::max(widthPixels, heightPixels);
    int shorter = std::min(widthPixels, heightPixels);
    // Keeps a zero or negative size out of the division.
    if (shorter <= 0) return false;
    float ratio = static_cast<float>(longer) / static_cast<float>(shorter);
    double wide = ratio;
    // Both bounds are exclusive. 2048 x 1536 gives 1.333 and passes; 1920 x 1080 gives 1.778 and
    // fails.
    return wide > 1.2833333333333332 && wide < 1.3833333333333333;
}

// Names must match exactly, including case, because the device side sends them as text. The
// argument is ignored for all five messages.
bool GameSdkRellum::receiveMessage(std::string_view method, std::string_view /*argument*/) {
    if (method == "SdkCallPauseGame") {
        PauseGame();
    } else if (method == "SdkCallResumeGame") {
        ResumeGame();
    } else if (method == "SdkCallVideoSuccess") {
        VideoSuccess();
    } else if (method == "SdkCallShareSuccess") {
        ShareSuccess();
    } else if (method == "SdkCallShareFail") {
        ShareFail();
    } else {
        return false;
    }
    return true;
}

// Pausing and resuming are only logged; the time scale stays as it is.
void GameSdkRellum::PauseGame() { engine::Log::info("SDK 调用暂停游戏!!!!!"); }
void GameSdkRellum::ResumeGame() { engine::Log::info("SDK 调用继续游戏!!!!!"); }

// The callback is taken out before it runs, so one that asks for another video keeps the new one.
void GameSdkRellum::VideoSuccess() {
    engine::Log::info("观看成功!!!!!");
    std::function<void()> callback = std::exchange(_videoCallback, nullptr);
    // A second report without a new request finds an empty function and ends after its log line.
    if (callback) callback();
}

void GameSdkRellum::ShareSuccess() { engine::Log::info("分享成功!!!!!"); }
void GameSdkRellum::ShareFail() { engine::Log::info("分享失败!!!!!"); }
